#include "battle/states/GamePlayState.h"

#include "battle/alien/SMiniBoss.h"
#include "battle/alien/SNewBoss.h"
#include "battle/drops/CollectibleController.h"
#include "battle/player/SPlayer.h"
#include "battle/screens/SGamePlayUI.h"
#include "battle/spawning/SAlienFiller.h"
#include "battle/states/GameWinState.h"
#include "battle/stats/BuffPlayerManager.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "core/sound/VibrationController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "progression/chapter_chest/ChapterChestController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "skills/boss/BossSkill.h"
#include "skills/controller/SkillController.h"
#include "ui/popup/SPopupMenu.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr int kWarningSeconds = 3;
constexpr int kMinutesPerWave = 3;
/// A run that is younger than this is not worth resuming.
constexpr int kFirstSavedMinute = 2;
constexpr Wait kAfterBoss = GameSeconds(3), kAfterDeath = GameSeconds(1.2f);

}  // namespace

void GamePlayState::OnCreated() {
  using enum YuxoMessageType;
  GetMessageManager().AddSubcriber(
      {OnPlayerRunOutOfHealth, OnPauseButtonClicked, OnPauseMenuDestroyed, OnPlayerRevive, OnPlayerDie},
      this);

  GameEvent& events = Events();
  events.OnBossSpawned.Add(this, &GamePlayState::OnBossSpawned);
  events.OnBossDie.Add(this, &GamePlayState::OnBossDie);
  events.OnAlienDie.Add(this, &GamePlayState::OnAlienDie);
  events.OnMiniBossDie.Set(this, &GamePlayState::OnMiniBossDie);
  events.OnSkillChestOpened.Add(this, &GamePlayState::OnSkillChestAcquired);
  events.OnChapterFinishByCheat.Set(this, &GamePlayState::FinishChapterByCheat);
  events.OnJoystickTouched.Set(this, &GamePlayState::TouchControlTutorial);
  gameStateData_ = DataController().GetGameStateData();
  DataController().OnWritingRun = {this, &GamePlayState::WriteAsResumed};
}

void GamePlayState::OnDisabled() { StopCountingResult(); }

void GamePlayState::StopCountingResult() {
  // The result is settled: nothing that still happens in the arena may change it or restart the clock.
  if (const Ref<SGameInstance> game = SGameInstance::Find()) {
    game->gameEvent->OnBossDie.Remove(this);
    game->gameEvent->OnAlienDie.Remove(this);
    game->gameEvent->OnSkillChestOpened.Remove(this);
  }
  timeCounter.StopCounting();
}

void GamePlayState::OnDestroyed() {
  if (MessageManager::Find()) skillController->CancelSubcriber();
}

void GamePlayState::OnEveryTotalSecondsPassed(int totalSeconds) {
  GameStateData& run = *gameStateData_;
  const int timelineIndex = DataFactory().GetTimelineIndex(run.currentChapter, totalSeconds);
  run.currentTotalSeconds = totalSeconds;
  CheckAndSpawnBossWarning(totalSeconds);
  if (std::exchange(run.currentTimelineIndex, timelineIndex) != timelineIndex)
    alienController.ApplyStep(timelineIndex);
  gamePlayUI_->SetTime(totalSeconds);
}

void GamePlayState::CheckAndSpawnBossWarning(int totalSeconds) {
  const SDataFactory& tables = DataFactory();
  const int chapter = gameStateData_->currentChapter, soon = totalSeconds + kWarningSeconds;
  if (!tables.IsSecondsValueInBound(chapter, soon)) return;
  const int step = tables.GetTimelineIndex(chapter, soon);
  if (std::exchange(gameStateData_->currentTimelineIndex3, step) == step) return;

  if (tables.IsBossEventOccur(chapter, step)) {
    gamePlayUI_->SpawBossWarning();
    StopSpawnFiller();
    alienFiller->SetEnabled(false);
  } else if (tables.IsEventOccur(chapter, step, TimelineEvent::kCrowd)) {
    gamePlayUI_->SpawnAlienWarning();
  }
}

void GamePlayState::OnEveryMinutesCount(int minutes) {
  SGameInstance& game = GameInstance();
  AlienProperties::SetAddtionalPowerByMinutes(DataFactory().GetAddtionalPowerByMinute(minutes));
  game.chapterChestController->TrackSurviveMinutes(minutes);
  collectibleController->EnableAllItemAvailableIfPossible(minutes);
  currentMinutes_ = minutes;
  if (minutes % kMinutesPerWave == 0) Events().OnWaveChange();
  if (gameStateData_->currentChapter == 1) {
    const bool isReplay = DataController().GetGameData().numberOfPlayChapter1Time > 1;
    game.firebaseEventTracker->TrackProgressChapter1(isReplay, minutes);
  }
  game.isSavingAvailable = minutes >= kFirstSavedMinute;
}

void GamePlayState::OnCounterEnd() {
  alienController.StopSpawning();
  skillController->StopAllSkillCoroutines();
}

void GamePlayState::OnBossSpawned() {
  timeCounter.StopCounting();
  gamePlayUI_->SwitchToBossState(true);
  GameInstance().vibrationController->TriggerHardVibrateIfPossible();
  GameInstance().fireBallAlienSkill->enable = false;
  alienFiller->SetEnabled(false);
  isBossEventOccur_ = true;
}

void GamePlayState::OnBossDie(SNewBoss& boss) {
  SGameInstance& game = GameInstance();
  GameData& save = DataController().GetGameData();
  ++game.numberOfBossDie;
  if (game.isChallengeMode && game.numberOfBossDie > save.currentBossChallengeDieToDay)
    CountOn(save.currentBossChallengeDieToDay);
  SoundController().ChangeBackgroundMusicWithTransition(gamePlayUI_->ChapterSound());
  CountOn(gameStateData_->totalDefeatedBosses);

  if (boss.isLastBoss) {
    isLastBossDown_ = true;
    // A hero who went down in the same blow died first, and the revive offer decides.
    if (!gameStateData_->isResurrectionEventOccur) outcome_ = Outcome::Won;
    ClosePauseMenu();
    player->TriggerVictoryBehaviour();
    DelayCall({this, [this] { Next(); }}, kAfterBoss);
    return;
  }
  alienController.StartSpawning();
  gamePlayUI_->SwitchToBossState(false);
  DelayCall({this, [this, body = boss.Position()] { SpawnItemsWhenBossDie(body); }}, kAfterBoss);
  game.fireBallAlienSkill->enable = true;
  isBossEventOccur_ = false;
  alienFiller->SetEnabled(true);
  // Last, because the clock ticks at once, and that tick may bring the next boss.
  timeCounter.ContinueCounting();
}

void GamePlayState::SpawnItemsWhenBossDie(Vec3 position) {
  if (!GameInstance().buffPlayerManager->isReceiveChestWhenBossDie) return;
  collectibleController->SpawnskillChest(position);
  collectibleController->SpawnMagnet(position);
  collectibleController->SpawnRecovery(position);
  collectibleController->SpawnBlueprintBox(position);
  collectibleController->SpawnEquipmentBox(position);
}

void GamePlayState::OnMiniBossDie(SMiniBoss& miniBoss) {
  if (miniBoss.spawnChestAfterDie) collectibleController->SpawnskillChest(miniBoss.Position());
}

void GamePlayState::OnAlienDie() {
  CountOn(gameStateData_->totalDefeatedAliens);
  gamePlayUI_->UpdateDefeatedAliens();
}

void GamePlayState::OnSkillChestAcquired(SkillChestRewardType type) {
  SetTimeRunning(false);
  QueuePopup(type == SkillChestRewardType::Skill ? openChestPopup : coinChestPopup);
}

void GamePlayState::FinishChapterByCheat() {
  // A hero who is down died first: the revive offer or the death decides the run.
  if (!IsActiveAndEnabled() || outcome_ != Outcome::Open || gameStateData_->isResurrectionEventOccur) return;
  outcome_ = Outcome::Won;
  ClosePauseMenu();
  timeCounter.StopCounting();
  timeCounter.OnCounterEndEvent();
  gameStateData_->currentTotalSeconds = chapterLength_;
  player->TriggerVictoryBehaviour();
  SetTimeRunning(true);
  Next();
}

void GamePlayState::Handle(const Message& message) {
  if (!IsActiveAndEnabled()) return;
  switch (message.type) {
    case YuxoMessageType::OnPlayerRunOutOfHealth:
      return SpawnResurrectionPopup();
    case YuxoMessageType::OnPauseButtonClicked:
      return Pause();
    case YuxoMessageType::OnPauseMenuDestroyed:
      return Resume();
    case YuxoMessageType::OnPlayerRevive:
      return Revive(message.data.health);
    case YuxoMessageType::OnPlayerDie:
      return Defeat();
    default:
      return;
  }
}

void GamePlayState::SpawnSkillSuggestionPopup() {
  // A second tap of the same frame finds the first popup still waiting for its turn.
  if (IsDecided() || suggestionPopup_) return;
  suggestionPopup_ = QueuePopup(skillSuggestionPopup);
}

void GamePlayState::Pause() {
  // A popup that is waiting, opening or closing would set time running again under the menu.
  if (IsDecided() || isPaused_ || PopupMenuManager().IsUpdateQueueBusy() ||
      (hasTouchedStick_ && GetTime().Scale() == 0))
    return;
  isPaused_ = true;
  SetTimeRunning(false);
  PopupMenuManager().HoldUpdateQueue(true);
  pauseMenu_ = Instantiate(pauseMenu);
  pauseMenu_->Display();
}

void GamePlayState::Resume() {
  if (!std::exchange(isPaused_, false)) return;
  pauseMenu_ = nullptr;
  PopupMenuManager().HoldUpdateQueue(false);
  // A run that still waits for its first touch goes on waiting, and so does one whose popup waits its turn.
  SetTimeRunning(hasTouchedStick_ && !PopupMenuManager().IsUpdateQueueBusy());
}

void GamePlayState::ClosePauseMenu() {
  // The frame had begun with time running, so the blow or the boss's fall still came after the tap.
  if (pauseMenu_) pauseMenu_->Destroy();
  Resume();
}

void GamePlayState::SpawnResurrectionPopup() {
  // A death that the last stand tells after the run was decided, or that comes after the test tools lost it
  // while the hero stood, comes too late to change it.
  if (IsDecided()) return;
  CountOn(gameStateData_->dieTime);
  // The record keeps the open offer, so that a run saved now comes back to it rather than dead.
  gameStateData_->isResurrectionEventOccur = true;
  OpenResurrectionOffer();
}

void GamePlayState::OpenResurrectionOffer() {
  SetTimeRunning(false);
  QueuePopup(resurrectionPopup);
  player->EnableBehaviours(false);
}

void GamePlayState::Revive(float health) {
  player->damageReceiver.dieFlag = false;
  // What the last blow took beyond zero does not count against the new life.
  player->playerProperties.health = std::max(player->playerProperties.health, 0.0f);
  gameStateData_->isResurrectionEventOccur = false;
  // The offer was all that stood between a last boss that has fallen and the win.
  if (isLastBossDown_) outcome_ = Outcome::Won;
  player->recovery.Recover(health);
  player->EnableBehaviours(true);
  player->TriggerTempotaryImmortal();
  SetTimeRunning(true);
  GameInstance().isSavingAvailable = true;
}

void GamePlayState::Defeat() {
  if (outcome_ != Outcome::Open) return;
  outcome_ = Outcome::Lost;
  ClosePauseMenu();
  SetTimeRunning(true);
  player->EnableBehaviours(false);
  player->TriggerDeadAnimation();
  alienController.StopSpawning();
  StopCountingResult();
  skillController->StopAllSkillCoroutines();
  GameInstance().firebaseEventTracker->TrackDefeated(currentMinutes_);
  GameInstance().isSavingAvailable = false;
  // The run has ended for good: what it earned is stored now, so that a game ended during the death keeps it.
  loseState->Settle();
  DelayCall({this, [this] { ChangeState("GameLoseState"); }}, kAfterDeath);
}

Ref<SPopupMenu> GamePlayState::QueuePopup(const Template<SPopupMenu>& prefab) {
  const Ref<SPopupMenu> popup = Instantiate(prefab, {.inactive = true});
  PopupMenuManager().AddPopupToUpdateQueue(popup);
  return popup;
}

void GamePlayState::SetTimeRunning(bool running) { BehaviourUtility::SetTimeScale(*this, running ? 1 : 0); }

void GamePlayState::OnBackground() {
  if (!GameInstance().isSavingAvailable) return;
  gameStateData_->isResumeFromLastPlay = true;
  SGameInstance::SetIsGameStateDataSaved(true);
  DataController().SaveData();
}

void GamePlayState::WriteAsResumed(GameStateData& run) const {
  if (!IsActiveAndEnabled() || !isBossEventOccur_) return;
  // The boss's step is applied again on the resumed run's first tick, at the second where the fight stood.
  --run.currentTimelineIndex;
  // A last boss that has fallen is met again too, and must not count twice.
  if (isLastBossDown_) --run.totalDefeatedBosses;
}

}  // namespace quarnix
