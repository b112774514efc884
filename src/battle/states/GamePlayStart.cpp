// The part of GamePlayState that builds the battle.
#include "battle/arena/SNewGround.h"
#include "battle/arena/ThemeController.h"
#include "battle/drops/CollectibleController.h"
#include "battle/feedback/DamagePopupController.h"
#include "battle/feedback/ObjectIndicatorController.h"
#include "battle/feedback/ParticleController.h"
#include "battle/player/SPlayer.h"
#include "battle/player/SPlayerMovementController.h"
#include "battle/screens/SGamePlayUI.h"
#include "battle/states/GamePlayState.h"
#include "battle/stats/AlienProperties.h"
#include "battle/stats/BuffPlayerManager.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "equipment/effects/EquipmentEffectHandler.h"
#include "progression/talents/TalentSpecialHandler.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "skills/controller/SkillController.h"
#include "ui/SUIMask.h"

namespace quarnix {
namespace {

/// The intro film ends in white, and the first run opens out of it.
constexpr Wait kTutorialMaskDelay = RealSeconds(0.1f);

}  // namespace

void GamePlayState::OnFirstFrame() {
  SGameInstance& game = GameInstance();
  SetTimeRunning(false);
  ShowBattleScreen();
  if (game.isChallengeMode) {
    game.buffPlayerManager->GetChallenge();
    DataController().GetGameData().SetCurrentChallengeDifficultToDay();
  }
  OpenMask();
  SetupPlayer();
  StartControllers();
  StartClock();
  player->equipmentEffectHandler->SubscribeEffectEvent();
  player->equipmentEffectHandler->InstantiateEffectObjects();
  if (!gameStateData_->isResumeFromLastPlay) ReportStart();

  game.ground->SetActiveCoinChest(!gameStateData_->isCoinChestCollected);
  if (!gameStateData_->isCoinChestCollected) game.ground->AssignIndicator();
  AlienProperties::SetAddtionalPowerByMinutes(DataFactory().GetAddtionalPowerByMinute(0));
  if (!SGameInstance::IsGameStateDataSaved())
    talentSpecialHandler_->TriggerAddtionalSkillAcquiranceIfPossible();
  collectibleController->EnableAllItemAvailableIfPossible(0);
  player->ActiveVisibleZone(true);
  if (!SGameInstance::StartWithTrial())
    game.firebaseEventTracker->TrackStartChapter(game.themeController->selectingChapter);
  // A resumed run goes on counting from the bosses that it has already beaten.
  game.numberOfBossDie = gameStateData_->totalDefeatedBosses;
  player->playerProperties.BuffPlayer();
  // Talents and modifiers may have raised the maximum since the bar was set up.
  player->ShowHealth();
}

void GamePlayState::ShowBattleScreen() {
  gamePlayUI_ = Instantiate(gamePlayUIPrefab);
  gamePlayUI_->SetTime(gameStateData_->currentTotalSeconds);
  gamePlayUI_->UpdateDefeatedAliens();
  gamePlayUI_->UpdateCollectingCoins();
  gamePlayUI_->SwitchToBossState(false);
  gamePlayUI_->SetControlTutorialActive(true);
  gamePlayUI_->OnSkillSuggestionButtonClicked = {this, &GamePlayState::SpawnSkillSuggestionPopup};
  Events().OnExpTutorialHided.Set(gamePlayUI_, &SGamePlayUI::HideTutorialText);
}

void GamePlayState::OpenMask() {
  const Callback<> open{gamePlayUI_, [ui = gamePlayUI_] {
                          ui->StartOpenMaskAnimation({ui, [ui] { ui->ActiveMask(true); }},
                                                     {ui, [ui] { ui->ActiveMask(false); }});
                        }};
  const bool isTutorial = GameInstance().isTutorialEnable;
  gamePlayUI_->mask->SetBackgroundColor(isTutorial ? kWhite : kBlack);
  if (!isTutorial) return open();
  gamePlayUI_->DisplayTutorialText();
  DelayCall(open, kTutorialMaskDelay);
}

void GamePlayState::SetupPlayer() {
  GetObjectIndicatorController().objectIndicatorZone = gamePlayUI_->objectIndicatorZone;
  player->movementComponent->CreateJoystick(*gamePlayUI_->joystickZone);
  player->EnableOutline(true);
  player->SetupDependencies(gameStateData_, gamePlayUI_->expGause, gamePlayUI_->playerGause);
}

void GamePlayState::StartControllers() {
  skillController->Init();
  collectibleController->Init();
  collectibleController->SpawnExpsInCircle();
  alienController.Init(player->Object(), gameStateData_->currentChapter);
  alienController.ResolveGameStateData();
  alienController.StartSpawning();
  particleController->Init();
  particleController->CreateParticleObjects();
  talentSpecialHandler_ = std::make_shared<TalentSpecialHandler>(player->playerProperties);
  talentSpecialHandler_->LoadSpecialTalentData();
  damagePopupController->Init();
  damagePopupController->CreateObjects();
}

void GamePlayState::StartClock() {
  GameStateData& run = *gameStateData_;
  chapterLength_ = DataFactory().GetChapterLength(run.currentChapter);
  // A run saved past its end, by an older version or an edited file, resumes at the end.
  run.currentTotalSeconds = std::min(run.currentTotalSeconds, chapterLength_);
  // An older version wrote the last fight with its step applied, and an edited file may too: the run must
  // meet the last boss again, or it could never be won.
  if (run.currentTotalSeconds >= chapterLength_) {
    const int lastStep = DataFactory().GetTimelineIndex(run.currentChapter, chapterLength_);
    run.currentTimelineIndex = std::min(run.currentTimelineIndex, lastStep - 1);
  }
  timeCounter.StartCounting(run.currentTotalSeconds, chapterLength_);
}

void GamePlayState::ReportStart() const {
  const SGameInstance& game = GameInstance();
  GameData& save = DataController().GetGameData();
  const int chapter = gameStateData_->currentChapter;
  game.firebaseEventTracker->TrackStart();
  if (chapter == game.LastestAvailableChapter()) game.firebaseEventTracker->SetChapterUserProperty(chapter);
  if (chapter == 1) CountOn(save.numberOfPlayChapter1Time);
  if (save.numberOfPlayChapter1Time == 2 && save.lastestUnlockedChapter == 1) {
    game.firebaseEventTracker->TrackTutorial(TrackingDefinition::RESTART_CHAP_1_STEP);
  }
}

void GamePlayState::TouchControlTutorial() {
  // A later touch must not set time running under a popup that is about to open.
  if (std::exchange(hasTouchedStick_, true)) return;
  SetTimeRunning(true);
  gamePlayUI_->SetControlTutorialActive(false);
  skillController->ResolveGameStateDataIfPossible(*gameStateData_);
  // A run saved while its revive was offered comes back to the offer as it begins again.
  if (gameStateData_->isResurrectionEventOccur) OpenResurrectionOffer();
}

}  // namespace quarnix
