/*
 * Runs the home screen: it queues popups, wires the buttons of the home UI and leads into a
 * battle. The queue is filled on the first frame and shown after a short delay, with the screen
 * locked until the queue reports its exit. Play and resume messages take two routes, one resetting
 * the run record and one keeping it, which meet in a common step that clears open popups, sets up
 * the scene and moves to the next state. Quest and achievement shortcuts become tab changes or
 * popups on the same UI.
 */
#include "battle/states/GameStartState.h"

#include "battle/arena/SceneController.h"
#include "battle/arena/ThemeController.h"
#include "battle/player/SPlayer.h"
#include "battle/states/RunSetup.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "equipment/merge/MergeEquipmentScreen.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "progression/achievements/AchievementController.h"
#include "progression/chapter_chest/ChapterChestController.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/login_rewards/DailyRewardController.h"
#include "progression/offline/OfflineEarning.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/user_level/UserLevelUpNotificationController.h"
#include "services/rating/RatingController.h"
#include "services/settings/SettingController.h"
#include "shop/offers/LimitedTimeOfferController.h"
#include "shop/piggy_bank/PiggyBankController.h"
#include "ui/home/SGameStartUI.h"
#include "ui/popup/SPopupMenu.h"
#include "ui/popup/SPopupMenuManager.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {
namespace {

constexpr Wait kQueueDelay = GameSeconds(0.3f);

}  // namespace

// Only announces the choice; the battle starts when the resume message reaches
// GameStartState::Handle.
void SContinueBattlePopup::OnResumeClick() {
  DestroyWithAnimation();
  Events().OnResumeBattleClicked();
}

void SContinueBattlePopup::OnCancelClicked() {
  // The home screen offers this popup only while the flag is set, so clearing it withdraws the
  // offer. The run record itself is not touched here.
  SGameInstance::SetIsGameStateDataSaved(false);
  DataController().SaveData();
  DestroyWithAnimation();
}

void GameStartState::OnCreated() {
  GetMessageManager().AddSubcriber(
      {YuxoMessageType::OnPlayButtonClicked, YuxoMessageType::OnResumeButtonClicked}, this);
  Events().OnGoToQuest.Set(this, &GameStartState::GoToQuestDaily);
  Events().OnGoNowAchievement.Set(this, &GameStartState::GoToAchivement);
}

void GameStartState::OnEnabled() {
  gameStartUI->Display();
  PopupMenuManager().OnPopupQueueExit = {this, &GameStartState::ResetUIInteractable};
  if (SGameInstance::StartWithTrial())
    DelayCall({this, [this] { SelectTab(FunctionType::Trial); }}, EndOfFrame());
}

void GameStartState::OnDisabled() {
  // The manager may already be gone, so the lookup can come back empty. Dropping the hook keeps a
  // queue that ends later from calling into a home screen that has been left.
  if (const Ref<SPopupMenuManager> popups = SPopupMenuManager::Find()) popups->OnPopupQueueExit = nullptr;
}

void GameStartState::OnFirstFrame() {
  QueuePopupsOfTheDay();
  BindHomeActions();

  SPopupMenuManager& popups = PopupMenuManager();
  if (SGameInstance::IsGameStateDataSaved())
    popups.AddPopupToQueue(Instantiate(continueBattlePopup, {.inactive = true}));
  // Checked once all the popups are in. The unlock hangs on the queue's exit, so the screen is
  // locked only if there is something to show.
  if (popups.PopupQueueLength() > 0) gameStartUI->SetCanvasInteractable(false);
  DelayCall({&popups, &SPopupMenuManager::DisplayPopupInQueue}, kQueueDelay);

  SGameInstance& game = GameInstance();
  game.themeController->selectingChapter = game.LastestAvailableChapter();
  Events().OnSelectingChapterChange();
  // CheckResourceFlyingAnimation has read this flag by now, through QueuePopupsOfTheDay. Cleared
  // any earlier, it would keep the last run's rewards from flying.
  ResourceFlyingController::SetEffectEnable(false);
  TutorialController::SetLoseGame(false);
  game.player->ActiveVisibleZone(false);
}

// Each controller decides for itself whether it has a popup to add, so the order of these calls
// sets the order in which popups join the queue.
void GameStartState::QueuePopupsOfTheDay() {
  SGameInstance& game = GameInstance();
  game.limitedTimeOfferController->CheckAndAddPopupToQueue();
  game.piggyBankController->CheckAndAddPopupToQueue();
  game.dailyRewardController->CheckAndAddPopupToQueue();
  game.dailyRewardController->CheckAndInvokeProgressRedNotification();
  game.offlineEarning->CheckDailyLogin();
  game.dailyQuestController->CheckAndAddPopupToQueue();
  game.ratingController->CheckAndAddPopupToQueue();
  game.dailyQuestController->CheckAndInvokeDailyQuestRedNotification();
  game.achievementController->CheckAndInvokeAchievementRedNotification();
  if (CheckResourceFlyingAnimation()) game.resourceFlyingController->CheckAndAddPopupToQueue();
  game.userLevelUpNotificationController->CheckAndAddPopupToQueue();
  game.functionLockController->CheckAndAddPopupToQueue();
  game.chapterChestController->CheckAndInvokeRedNotification();
  game.equipmentUpgradableChecker->CheckAndInvokeRedNotification();
}

// Registers an effect for each reward that was earned and tells whether there was at least one.
// The flying popup is considered only then.
bool GameStartState::CheckResourceFlyingAnimation() {
  bool anyFlies = false;
  const auto flyIf = [&anyFlies](bool earned, CollectibleType type, ResourceID destination) {
    if (earned) GameInstance().resourceFlyingController->AddEffect(type, destination);
    anyFlies |= earned;
  };

  if (IsFunctionAvailable(FunctionType::PiggyBank)) {
    flyIf(PiggyBankController::EffectEnable(), CollectibleType::Gem, ResourceID::PiggyBank);
    // Cleared after the read, so the gems fly once. While the piggy bank is locked the flag is
    // left as it is.
    PiggyBankController::SetEffectEnable(false);
  }
  const GameData& save = DataController().GetGameData();
  if (ResourceFlyingController::EffectEnable()) {
    // The record still holds the last run. With 120 coins and nothing else earned, only the coin
    // effect is added and the result is true.
    const GameStateData& run = *save.gameStateData;
    flyIf(run.CollectingCoins() > 0, CollectibleType::Coin, ResourceID::Coin);
    flyIf(!run.reward.equipments.empty(), CollectibleType::RandomEquipments, ResourceID::HeroState);
    flyIf(!run.reward.blueprints.empty(), CollectibleType::RandomBlueprint, ResourceID::HeroState);
    flyIf(save.playerInfoData.isPrepareForAnimation, CollectibleType::UserExp, ResourceID::UserExp);
  }
  return anyFlies;
}

// The callbacks get plain pointers taken from the game instance's controllers, so those must
// outlive the home screen's buttons.
void GameStartState::BindHomeActions() {
  SGameInstance& game = GameInstance();
  gameStartUI->OnDailyQuestActionTriggered = {game.dailyQuestController.get(),
                                              &DailyQuestController::SpawnPopup};
  gameStartUI->OnDailyRewardActionTriggered = {game.dailyRewardController.get(),
                                               &DailyRewardController::SpawnPopup};
  gameStartUI->OnOfflineEarningActionTriggered = {game.offlineEarning.get(), &OfflineEarning::SpawnPopup};
  gameStartUI->OnPiggyBankActionTriggered = {game.piggyBankController.get(),
                                             &PiggyBankController::SpawnPopup};
  gameStartUI->OnLimitedOfferActionTriggered = {game.limitedTimeOfferController.get(),
                                                &LimitedTimeOfferController::SpawnPopup};
  gameStartUI->OnSettingActionTriggered = {game.settingController.get(), &SettingController::SpawnPopup};
  gameStartUI->OnChapterChestActionTriggered = {game.chapterChestController.get(),
                                                &ChapterChestController::SpawnChapterChestMenu};
}

void GameStartState::ResetUIInteractable() { gameStartUI->SetCanvasInteractable(true); }

void GameStartState::Handle(const Message& message) {
  // OnDisabled does not drop the subscription, so this check keeps a message sent during another
  // state from starting a run.
  if (!IsActiveAndEnabled()) return;
  if (message.type == YuxoMessageType::OnPlayButtonClicked) StartNewRun();
  if (message.type == YuxoMessageType::OnResumeButtonClicked) ResumeRun();
}

void GameStartState::StartNewRun() {
  SGameInstance& game = GameInstance();
  GameData& save = DataController().GetGameData();
  gameStartUI->Destroy();
  CountOn(save.numberOfPlayTime);
  save.unstartedRunEnegy = 0;
  // The reset takes the chapter picked on the home screen and comes before the calls that prepare
  // the run, so that they work on the fresh record.
  save.ResetGameStateData(game.themeController->selectingChapter);
  RecordRunMode();
  PrepareSkills();
  // GamePlayState saves in the background only while this is set. It turns true at minute 2 or on
  // a revive, so a run left at 1:30 without a revive is not kept.
  game.isSavingAvailable = false;
  game.dailyQuestController->Report(DailyQuestType::PlayChapter);
  EnterBattle();
}

// Unlike a new run, this neither resets the record nor counts another play or reports to the daily
// quest.
void GameStartState::ResumeRun() {
  RestoreRecordedMode();
  SelectRecordedChapter();
  gameStartUI->Destroy();
  PrepareSkills();
  EnterBattle();
}

void GameStartState::EnterBattle() {
  // A popup that opened while the iris closed goes with the home screen, and calls up no other.
  for (SceneObject* root : GetScene().Roots()) {
    // A popup that still waits inactive for its turn, such as the continue offer, is passed over.
    if (root->IsActive() && root->Get<SPopupMenu>()) root->Destroy();
  }
  Events().StopAllRealtimeCountdown();
  GameInstance().limitedTimeOfferController->StopCountdown();
  const SceneType shape = GameInstance().sceneType;
  Log("Set Up scene with scene type: {}", NameOf(shape));
  // Comes before the state change, as on the splash route, so the next state begins with its scene
  // set up.
  sceneController->SetupScene(shape);
  Next();
}

void GameStartState::GoToQuestDaily(DailyQuestType type) {
  switch (type) {
    case DailyQuestType::OpenChest:
    case DailyQuestType::Purchase:
    case DailyQuestType::BuyItem:
    case DailyQuestType::WatchVideoAds:
      return SelectTab(FunctionType::Shop);
    case DailyQuestType::GainEnegyAds:
      return gameStartUI->SpawnPopupEnergy();
    case DailyQuestType::OfflineEarning:
      return gameStartUI->OnClickOfflineEarning();
    // A quest with no place to go on the home screen, such as PlayChapter, does nothing here.
    default:
      return;
  }
}

void GameStartState::GoToAchivement(AchievementType type) {
  switch (type) {
    case AchievementType::OpenEpicChest:
    case AchievementType::SpendGem:
    case AchievementType::MakePurchase:
    case AchievementType::GetEquipment:
    case AchievementType::GetEpicEquipment:
      return SelectTab(FunctionType::Shop);
    case AchievementType::UnlockTalent:
      return SelectTab(FunctionType::Talent);
    case AchievementType::MergeEquipment:
      return OpenMergeScreen();
    case AchievementType::NumberBuyEnegy:
      return gameStartUI->SpawnPopupEnergy();
    default:
      return;
  }
}

void GameStartState::OpenMergeScreen() {
  // Asked for even when the hero tab is locked; the check below holds back only the merge screen.
  SelectTab(FunctionType::Hero);
  // The hero screen is what saves a merge, and a locked tab does not open it.
  if (IsFunctionAvailable(FunctionType::Hero)) Instantiate(mergeScreenPrefab);
}

// The enum's numbers serve as button indexes, so reordering FunctionType would send these
// shortcuts to other tabs.
void GameStartState::SelectTab(FunctionType tab) { gameStartUI->ActiveNavButton(ToInt(tab)); }

}  // namespace quarnix
