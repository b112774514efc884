/*
 * Fills one daily quest row from the tables and the save, and carries out its claim. Creation
 * loads the texts, score and lock state, then the button and bar that depend on that state, and
 * last decides whether the description scrolls. A subclass replaces the progress step alone.
 */
#include "progression/quests/SQuestBox.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "progression/offline/OfflineEarning.h"

namespace quarnix {
namespace {

constexpr float kScrollSecondsPerLetter = 0.1f;
constexpr float kScrollDelay = 0.7f;

}  // namespace

void SQuestBox::OnCreated() {
  // The text must be in place first, because the scroll test measures its width.
  LoadQuestBox();
  ScrollLongDescription();
}

void SQuestBox::LoadQuestBox() {
  description->SetText(DataFactory().GetDailyQuestDescription(questType));
  scores_ = DataFactory().GetDailyQuestScore(questType);
  pointsText->SetText(std::to_string(scores_));
  lockState = DataController().GetGameData().GetDailyQuestLockState(questType);
  LoadButtonState();
  LoadProgress();
}

void SQuestBox::LoadButtonState() {
  TaskBox::LoadButtonState();
  checkImage->SetVisible(lockState == LockState::Unlocked);
}

// The bar has a single step: 0 of 1 while the quest is not available yet, 1 of 1 in the other
// states.
void SQuestBox::LoadProgress() { SetValueSlider(1, lockState == LockState::NotAvailableYet ? 0 : 1); }

void SQuestBox::ScrollLongDescription() {
  const bool isTooLong = description->PreferredWidth() > descriptionScrollRect->Size().x;
  descriptionScrollRect->SetEnabled(isTooLong);
  if (!isTooLong) return;
  // The pace follows the length of the text: a size of 50 gives 50 x 0.1 = 5 seconds a pass.
  TweenValue(this, 0.0f, 1.0f, [this](float position) { UpdateDescriptionPosition(position); },
             {.seconds = float(description->PlainText().size()) * kScrollSecondsPerLetter,
              .delay = kScrollDelay,
              .repeat = Repeat::Loop});
}

void SQuestBox::UpdateDescriptionPosition(float position) {
  descriptionScrollRect->SetNormalizedPosition(position);
}

void SQuestBox::Claim() {
  lockState = LockState::Unlocked;
  DataController().GetGameData().SetDailyQuestLockState(questType, lockState);
  OnQuestClaimed(scores_);
  OnClaimButtonClicked();
  LoadButtonState();
  // Saving comes after OnQuestClaimed, so whatever a listener writes to the save data goes out
  // together with the new lock state.
  DataController().SaveData();
  OnSortUnlockedQuest();
}

void SQuestBox::GoNowQuest() {
  Events().OnGoToQuest(questType);
  OnGoNowClicked();
}

void SQuestBoxMultiProgress::LoadProgress() {
  if (questType == DailyQuestType::OfflineEarning) {
    SetValueSlider(OfflineEarning::kCollectionsForQuest,
                   GameInstance().offlineEarning->NumberCompleteOfflineEarn());
  } else {
    SQuestBox::LoadProgress();
  }
}

}  // namespace quarnix
