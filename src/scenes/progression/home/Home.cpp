/*
 * Assembles the progression side of the home screen. BuildHome first creates the controllers on
 * the game instance, then builds the pages and the energy counter, and lastly hangs tutorials,
 * badges and locks on the buttons and tabs that the screen already has. Controllers receive their
 * popups as build functions, so creating a controller builds no popup.
 */
#include "scenes/progression/home/Home.h"

#include "progression/chapter_chest/ChapterChestController.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/user_level/UserLevelUpNotificationController.h"
#include "scenes/MainScene.h"
#include "scenes/progression/home/Announcements.h"
#include "scenes/progression/home/Badges.h"
#include "scenes/progression/home/ChapterChest.h"
#include "scenes/progression/home/Chapters.h"
#include "scenes/progression/home/Energy.h"
#include "scenes/progression/home/Trials.h"
#include "scenes/progression/home/Tutorials.h"

namespace quarnix {
namespace {

void AddControllers(SGameInstance& game) {
  game.chapterChestController = std::make_shared<ChapterChestController>();
  game.chapterChestController->chapterChestMenu = BuildChapterChestMenu;
  game.userLevelUpNotificationController = std::make_shared<UserLevelUpNotificationController>();
  game.userLevelUpNotificationController->popupPrefab = BuildUserLevelUpPopup;
  game.functionLockController = std::make_shared<FunctionLockController>();
  game.functionLockController->functionUnlockMenu = BuildFunctionUnlockMenu;
  // Its four tutorials are still unset here; AddTutorials assigns them later in BuildHome.
  game.tutorialController = std::make_shared<TutorialController>();
}

// The badge sits on the tab's button and also learns which tab it belongs to, which the plain
// badges on the side buttons do not need.
void AddTabBadge(const HomeScreen& home, FunctionType tab, std::vector<ConditionType> conditions) {
  const auto badge = AddBadge<SNavButtonRedNotifier>(home.TabOf(tab).button, std::move(conditions));
  badge->functionType = tab;
  kit::Pin(badge->targetImage, Anchor::TopRight, kit::kGap);
}

void AddBadges(const HomeScreen& home) {
  using enum ConditionType;
  AddTabBadge(home, FunctionType::Hero, {NewEquipment, MergeAvailable, UpgradableEquipment});
  AddTabBadge(home, FunctionType::Shop, {DailyShopGem, CoinShop, NormalChestAds, EpicChestAds});
  AddBadge(home.dailyQuestButton, {DailyQuest, Achievement});
  AddBadge(home.dailyRewardButton, {DailyReward});
  AddBadge(home.offlineEarningButton, {OfflineEarning});
  AddBadge(home.chapterChestButton, {ChapterChest});
}

void AddLocks(const HomeScreen& home) {
  AddLock(home.dailyQuestButton, FunctionType::DailyQuest);
  AddLock(home.dailyRewardButton, FunctionType::DailyReward);
  AddLock(home.offlineEarningButton, FunctionType::AFKEarning);
  AddLock(home.chapterChestButton, FunctionType::ChapterChest);
}

}  // namespace

// AddControllers has to come first, because AddTutorials dereferences the tutorial controller it
// creates. The game and its icon manager must be set before this call.
void BuildHome(MainScene& main) {
  AddControllers(*main.game);
  main.mainState = BuildMainState(main.home);
  BuildTrialPage(main.home, *main.game->iconManager);
  BuildEnergy(main.home);
  AddTutorials(*main.game->tutorialController, main.home);
  AddBadges(main.home);
  AddLocks(main.home);
}

}  // namespace quarnix
