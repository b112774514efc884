/*
 * The kills and coins shown are read from the run's record at each update, so this screen keeps no
 * count that could drift from it. Boss events hang a health bar on a boss and take it away again,
 * while SwitchToBossState decides whether the bars' container is seen. The mask is up from
 * creation, and its animations report back through callbacks that the caller hands in.
 */
#include "battle/screens/SGamePlayUI.h"

#include "battle/alien/SNewBoss.h"
#include "battle/hud/Gauges.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/SUIMask.h"
#include "ui/ShortAmount.h"
#include "ui/effects/InterfaceEffects.h"

namespace quarnix {
namespace {

constexpr float kMaskSeconds = 1.5f;

}  // namespace

void SGamePlayUI::OnCreated() {
  Events().OnCollectingCoinsUpdate.Set(this, &SGamePlayUI::UpdateCollectingCoins);
  Events().OnBossHealthBarRegistered.Set(this, &SGamePlayUI::OnBossInstantiated);
  Events().OnBossDefeated.Add(this, &SGamePlayUI::DestroyBossHealthBar);
  ActiveMask(true);
  // SpawnWarning replaces the music later, while this member still holds the track that was drawn
  // for the chapter.
  chapterSound_ = LooksRandom().Pick(chapterAudios);
  SoundController().ChangeBackgroundMusicWithTransition(chapterSound_);
}

void SGamePlayUI::SetTime(int totalSeconds) { chapterTime->SetText(Utils::FormatTimeSecond(totalSeconds)); }

void SGamePlayUI::UpdateDefeatedAliens() {
  defeatedAliensDisplay->SetText(std::to_string(DataController().GetGameStateData()->totalDefeatedAliens));
}

void SGamePlayUI::UpdateCollectingCoins() {
  collectingCoinsDisplay->SetText(ShortAmount(DataController().GetGameStateData()->CollectingCoins()));
}

// The experience bar and the clock give way to the container in which OnBossInstantiated places
// the bars, and come back when it is hidden.
void SGamePlayUI::SwitchToBossState(bool isBossState) {
  bossHealthBarContainer->SetActive(isBossState);
  expGause->Object().SetActive(!isBossState);
  chapterTime->SetVisible(!isBossState);
}

void SGamePlayUI::SetControlTutorialActive(bool active) {
  controlTutorial->SetActive(active);
  // The button works only while the tutorial is hidden, so a press cannot cut into it.
  skillSuggestionButton->SetInteractable(!active);
}

void SGamePlayUI::HideTutorialText() {
  // The early return also guards the tracking: further calls while the box is hidden do not report
  // the step again.
  if (!tutorialChatBox->IsActive()) return;
  tutorialChatBox->SetActive(false);
  GameInstance().firebaseEventTracker->TrackTutorial(TrackingDefinition::TUT_COLLECT_XP_STEP);
}

void SGamePlayUI::StartOpenMaskAnimation(Callback<> AnimationStartAction, Callback<> AnimationFinistAction) {
  // The callbacks are set before the trigger, so they are in place even if the animation starts at
  // once. A new call replaces the pair of the last one.
  mask->OnOpenAnimationStart = std::move(AnimationStartAction);
  mask->OnOpenAnimationEnd = std::move(AnimationFinistAction);
  mask->TriggerOpenAnimation(kMaskSeconds);
}

void SGamePlayUI::StartCloseMaskAnimation(Callback<> AnimationStartAction, Callback<> AnimationFinistAction) {
  // Closing has its own pair of callbacks, so those set for opening stay as they are.
  mask->OnCloseAnimationStart = std::move(AnimationStartAction);
  mask->OnCloseAnimationEnd = std::move(AnimationFinistAction);
  mask->TriggerCloseAnimation(kMaskSeconds);
}

void SGamePlayUI::ActiveMask(bool active) { mask->Object().SetActive(active); }

void SGamePlayUI::OnPauseButtonClick() {
  // The click is only announced; nothing is paused here.
  GetMessageManager().SendMessage({YuxoMessageType::OnPauseButtonClicked});
}

void SGamePlayUI::SpawnWarning(const Template<SWarning>& prefab, AudioClip music) {
  // The warning becomes the first child of this screen, ahead of the siblings already there.
  Instantiate(prefab, {.parent = &Object()})->Object().SetSiblingIndex(0);
  SoundController().PlayOneShot(bossWarningAudio, AudioType::NotificationSound, 1);
  SoundController().ChangeBackgroundMusicWithTransition(music);
}

void SGamePlayUI::OnBossInstantiated(SNewBoss& boss) {
  // The boss itself keeps the reference, so with several bosses each one's defeat removes its own
  // bar.
  boss.bossHealthBar = Instantiate(bossHealthBarPrefab, {.parent = bossHealthBarContainer.Get()});
}

void SGamePlayUI::DestroyBossHealthBar(SNewBoss& boss) {
  if (boss.bossHealthBar) boss.bossHealthBar->Object().Destroy();
}

}  // namespace quarnix
