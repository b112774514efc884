/*
 * Puts together the root object of the game scene and supplies the two steps that bring its
 * controllers to life. BuildGameRoot fills in the parts made by helpers and stores both steps
 * without running them. CreateControllers makes the remaining controllers and then initialises the
 * ones that already exist. StartControllers must follow it, because it uses objects made there.
 */
#include "scenes/GameRoot.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/ExplosionSpawner.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/TrialChapter.h"
#include "core/GameEvent.h"
#include "core/sound/VibrationController.h"
#include "data/reward/Reward.h"
#include "engine/scene/Scene.h"
#include "equipment/upgrade/EquipmentDowngradeController.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "progression/achievements/AchievementController.h"
#include "progression/challenge/SDailyChallenge.h"
#include "progression/chapter_chest/ChapterChestController.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/login_rewards/DailyRewardController.h"
#include "progression/offline/OfflineEarning.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/user_level/UserLevelUpHandler.h"
#include "progression/user_level/UserLevelUpNotificationController.h"
#include "scenes/IconCatalogs.h"
#include "scenes/battle/run/Themes.h"
#include "scenes/services/SettingsPopups.h"
#include "scenes/ui/Rewards.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "services/rating/RatingController.h"
#include "services/test_tools/Cheat.h"
#include "shop/offers/LimitedTimeOfferController.h"
#include "shop/piggy_bank/PiggyBankController.h"
#include "skills/boss/BossSkill.h"
#include "skills/controller/SkillDataController.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {
namespace {

/// The order matters: a controller may use those before it, and listeners are called in the order of
/// adding.
void CreateControllers(SGameInstance& game) {
  game.skillDataController = std::make_shared<SkillDataController>();
  game.neighbourPositions = std::make_shared<NeighbourPositions>();
  // Needs gameEvent to exist already, as does the other subscription below.
  game.gameEvent->OnSelectingChapterChange.Add(&game, &SGameInstance::UpdateCurrentTheme);
  // A default trial keeps the pointer filled until STrialPopup::StartTrial replaces it with the
  // chosen one.
  game.trialChapterPlay = std::make_shared<TrialChapter>();
  // It reaches for achievementController only when a level is gained, so it can be made before it.
  game.userLevelUpHandler = std::make_shared<UserLevelUpHandler>();
  game.fireBallAlienSkill = std::make_shared<FireBallAlienSkill>();
  game.achievementController = std::make_shared<AchievementController>();
  // The level-up popup pays through this, so it must exist before that popup can show.
  game.collectibleRewardResolver = std::make_shared<CollectibleRewardResolver>();
  game.gameEvent->OnSkillDurationChange.Set(&game, &SGameInstance::CalculateBouncyBallDuration);
  game.vibrationController = std::make_shared<VibrationController>();
  game.firebaseEventTracker = std::make_shared<FirebaseEventTracker>();
  game.equipmentUpgradableChecker = std::make_shared<EquipmentUpgradableChecker>();
  game.equipmentDowngradeController = std::make_shared<EquipmentDowngradeController>();
  game.buffPlayerManager = std::make_shared<BuffPlayerManager>();
  game.dailyChallenge = std::make_shared<SDailyChallenge>();
  // From here on nothing is made. These controllers must have been assigned before this step runs,
  // since each call goes through its pointer.
  game.chapterChestController->Init();
  // Subscribes to the level-up event, so levels announced before this call would not bring up a
  // popup.
  game.userLevelUpNotificationController->Init();
  game.limitedTimeOfferController->Init();
  game.explosionSpawner->Init();
  game.resourceFlyingController->Init();
  game.offlineEarning->Init();
  game.piggyBankController->Init();
  game.functionLockController->Init();
  // Empties the table of pointing targets. A control that registered before this call would be
  // forgotten, because STutorialPoint registers only once, on creation.
  game.tutorialController->Init();
  game.ratingController->Init();
}

void StartControllers(SGameInstance& game) {
  // The event set in CreateControllers repeats this on later changes. The call here gives the
  // first value.
  game.CalculateBouncyBallDuration();
  game.explosionSpawner->CreateObjects();
  // The skill's objects are spawned before its first level-up, so they exist when that runs.
  game.fireBallAlienSkill->SpawnSkillObjects();
  game.fireBallAlienSkill->LevelUp();
  game.dailyRewardController->CheckFirstTimeLogin();
  // Relies on the Init call made in CreateControllers.
  game.limitedTimeOfferController->CheckAndStartCountdownIfPossible();
}

}  // namespace

Ref<SGameInstance> BuildGameRoot(Scene& scene) {
  auto game = scene.Create("GameInstance").Add<SGameInstance>();
  game->iconManager = BuildIconManager();
  game->equipmentIconManager = BuildEquipmentIconManager();
  game->cheat = std::make_shared<Cheat>();
  game->themeController = MakeThemeController();
  // Takes the whole instance, so it can fill several fields, unlike the helpers that return one
  // part.
  AddSettingsAndRating(*game);
  game->resourceFlyingController = MakeResourceFlyingController();
  // Both are assigned last and not called, so the parts above are in place whenever they run.
  game->createControllers = CreateControllers;
  game->startControllers = StartControllers;
  return game;
}

}  // namespace quarnix
