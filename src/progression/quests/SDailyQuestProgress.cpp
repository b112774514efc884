/*
 * Draws the day's points as a bar and remembers which of its chests have been opened. The owner
 * sets totalScore before RecalculateProgress, which tests the chests against it, while the
 * animated bar climbs to the stored total.
 */
#include "progression/quests/SDailyQuestProgress.h"

#include "core/GameEvent.h"
#include "data/SDataFactory.h"
#include "data/SavedPreferences.h"
#include "engine/Log.h"
#include "engine/widgets/Slider.h"
#include "progression/quests/DailyQuestController.h"

namespace quarnix {
namespace {

/// The bar starts to rise when the flying medals land.
constexpr Wait kMedalFlight = GameSeconds(0.9f);

}  // namespace

// The flag is saved under a name made from the chest's score, so each chest needs a score of its
// own.
bool SQuestChest::IsOpened() const { return SavedPreferences::GetFlag(NameOf(chestScores)); }
void SQuestChest::SetIsOpened(bool isOpened) { SavedPreferences::SetFlag(NameOf(chestScores), isOpened); }

void SQuestChest::OnFirstFrame() {
  rewards_ = DataFactory().GetQuestChestReward(chestScores);
  ChangeChestIcon();
}

void SQuestChest::ResetOpenState() {
  SetIsOpened(false);
  ShowClaimable(false);
}

void SQuestChest::ClaimReward() {
  SetIsOpened(true);
  ShowClaimable(false);
  ChangeChestIcon();
  Events().OnDailyQuestChestClicked(rewards_);
}

void SDailyQuestProgress::RecalculateProgress(bool animate) {
  progress->SetMaxValue(kFullScore);
  if (animate) {
    StartProgressAnimation();
  } else {
    OnProgressValueChange(DailyQuestController::TotalScores());
  }
  // The chests are updated at once and do not wait for an animated bar to reach them.
  for (const Ref<SQuestChest>& chest : questChests) {
    chest->CalculateOpenState(totalScore);
    chest->ChangeChestIcon();
  }
}

void SDailyQuestProgress::StartProgressAnimation() {
  // A fill under way is not started again. It reads the stored total at every step and so takes in
  // points claimed meanwhile.
  if (!filling_.IsRunning()) filling_ = StartCoroutine(FillBar());
}

Routine SDailyQuestProgress::FillBar() {
  Log("trigger progress animation routine");
  co_yield kMedalFlight;
  while (shown_ < DailyQuestController::TotalScores()) {
    // One point per frame, so going from 20 to 30 takes ten steps.
    OnProgressValueChange(shown_ + 1);
    co_yield NextFrame();
  }
}

void SDailyQuestProgress::OnDisabled() {
  // A change of tab ends the routine, which must not leave the bar short.
  OnProgressValueChange(totalScore);
}

void SDailyQuestProgress::OnProgressValueChange(int points) {
  shown_ = points;
  progress->SetValue(float(points));
  onValueChanged(points);
}

void SDailyQuestProgress::ResetChests() {
  for (const Ref<SQuestChest>& chest : questChests) chest->ResetOpenState();
}

}  // namespace quarnix
