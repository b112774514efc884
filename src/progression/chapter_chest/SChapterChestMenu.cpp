/*
 * Shows the player's place in the row of milestones and pays the next one. Everything on display
 * is derived from the last claimed id in the save: DisplayInfo looks up the milestone after it and
 * keeps its id and reward for ClaimReward to pay. A claim therefore first advances the saved id
 * and then redraws, which brings up the following milestone. The claim button shows only while the
 * claimed id is behind the one that runs have reached.
 */
#include "progression/chapter_chest/SChapterChestMenu.h"

#include "battle/arena/ThemeController.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "progression/badges/SRedNotifier.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

ChapterChestData& Progress() { return ServiceAccess::DataController().GetGameData().chapterChestData; }

bool HasUnclaimed() { return Progress().lastestClaimedReward < Progress().lastestAvailableReward; }

/// The challenge's chapter follows the last one in the tables, but its runs record no milestones.
bool IsMilestone(int id) {
  const auto [chapter, minutes] = SDataFactory::ResolveChapterChestRewardID(id);
  // An id of 0, as when nothing has been claimed yet, is no milestone, so its medal hides.
  return id > 0 && chapter < ThemeController::kChallengeChapter;
}

bool IsFinish(int minutes) {
  return minutes == ServiceAccess::DataFactory().GetChapterChestFinishChapterMinutes();
}

}  // namespace

void SChapterChestMedal::DisplayInfoIfPossible(int id) {
  Object().SetActive(IsMilestone(id));
  if (!IsMilestone(id)) return;
  const auto [number, minutes] = SDataFactory::ResolveChapterChestRewardID(id);
  chapter->SetText(fmt::format("CHAPTER {}", number));
  surviveMinutes->SetText(IsFinish(minutes) ? "Clear" : fmt::format("{}M", minutes));
  // Ids are compared by size, so a milestone counts as claimed once the last claim is at or past
  // it.
  if (checkMarkIcon) checkMarkIcon->SetActive(Progress().lastestClaimedReward >= id);
}

void SChapterChestMenu::OnCreated() {
  constexpr float kPlaneDistance = 9;
  canvas->planeDistance = kPlaneDistance;
  Events().OnGameStartTopviewDisplayed(true);
  GameInstance().currentPopupDisplay = Object();
}

void SChapterChestMenu::OnFirstFrame() {
  DisplayInfo();
  DisplayButtonState();
}

void SChapterChestMenu::DisplayInfo() {
  const int claimed = Progress().lastestClaimedReward;
  // Goes by the last claim and not by what has been reached, so the next milestone is shown even
  // before the player can claim it.
  middleDisplayId_ = DataFactory().GetNextChapterChestRewardId(claimed);
  medals[0]->DisplayInfoIfPossible(claimed);
  medals[1]->DisplayInfoIfPossible(middleDisplayId_);
  medals[2]->DisplayInfoIfPossible(DataFactory().GetNextChapterChestRewardId(middleDisplayId_));

  // Past the last milestone, reward_ keeps its old value and the box that would show it is hidden.
  if (IsMilestone(middleDisplayId_)) return DisplayNextReward();
  instructionTop->SetText("Every chest is claimed");
  instructionBottom->SetText("The challenge has new chests every day");
  iconBox->Hide();
}

void SChapterChestMenu::DisplayNextReward() {
  const auto [chapter, minutes] = SDataFactory::ResolveChapterChestRewardID(middleDisplayId_);
  // There is no fallback: value() fails if the tables hold no reward for a milestone that passed
  // IsMilestone.
  reward_ = DataFactory().GetChapterChestReward(minutes, chapter).value();
  const bool isFinish = IsFinish(minutes);
  instructionTop->SetText(isFinish ? "Finish chapter" : fmt::format("Survive for more than {}m", minutes));
  instructionBottom->SetText(isFinish ? "Finish chapter to claim"
                                      : fmt::format("Survive for more than {}m to claim", minutes));
  iconBox->SetRewardToDisplay(reward_, reward_.amount);
}

void SChapterChestMenu::DisplayButtonState() {
  // The button and the lower instruction take turns: one says what is still to be done, the other
  // appears once it is done.
  claimButton->SetVisible(HasUnclaimed());
  instructionBottom->SetVisible(!HasUnclaimed());
}

void SChapterChestMenu::ClaimReward() {
  // Moves on by one milestone however many are waiting. If three were reached, the button stays
  // for two more claims.
  Progress().lastestClaimedReward = middleDisplayId_;
  // Built before DisplayInfo runs, because that replaces reward_ with the next milestone's reward.
  const RewardList rewards = BehaviourUtility::ToIRewardList({reward_});
  rewardDisplayer->SetRewardAlignment(Anchor::Top);
  rewardDisplayer->Present(rewards);
  if (reward_.id == CollectibleType::Coin) {
    GameInstance().firebaseEventTracker->TrackCoinReceive(TrackingDefinition::CHAPTER_CHEST_SOURCE,
                                                          reward_.amount);
  }
  GameInstance().collectibleRewardResolver->ResolveRewards(rewards);
  DisplayInfo();
  DisplayButtonState();
  UpdateRedNotification();
  // Comes last, so that the save takes in both the new claim and a red dot cleared just above,
  // which SetRedDot does not save itself.
  DataController().SaveData();
}

void SChapterChestMenu::UpdateRedNotification() {
  // The dot stays lit while further milestones wait to be claimed.
  if (!HasUnclaimed()) SetRedDot(ConditionType::ChapterChest, false);
}

void SChapterChestMenu::ResetCollectibleFieldDispay() { Events().OnGameStartTopviewDisplayed(false); }

}  // namespace quarnix
