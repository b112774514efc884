/*
 * Ties the quest boxes, the points bar and its chests together, and switches between the quest and
 * achievement tabs. A claimed box reports its points to UpdateScores, which stores the new total,
 * and StartProgressAnimation then lets the bar catch up. An opened chest reaches OnChestOpened
 * through a game event, and its reward is granted there.
 */
#include "progression/quests/SDailyQuestPopup.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "progression/Grant.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/SDailyQuestProgress.h"
#include "progression/quests/SQuestBox.h"
#include "services/analytics/TrackingDefinition.h"
#include "ui/reward/FlyingIcons.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

constexpr int kFlyingMedals = 8;
constexpr float kOtherTabScale = 1 / 1.2f;

}  // namespace

void SDailyQuestPopup::OnCreated() {
  SPopupMenu::OnCreated();
  Events().OnDailyQuestChestClicked.Set(this, &SDailyQuestPopup::OnChestOpened);
}

void SDailyQuestPopup::OnFirstFrame() {
  for (const Ref<SQuestBox>& box : questBoxes) {
    box->OnQuestClaimed.Add(this, &SDailyQuestPopup::UpdateScores);
    box->OnGoNowClicked = {this, &SDailyQuestPopup::DestroyWithAnimation};
    box->OnSortUnlockedQuest = {this, &SDailyQuestPopup::SortUnlockedQuestBox};
  }
  GoToQuestMenu();
  SortUnlockedQuestBox();
  // The total has to be set first, because RecalculateProgress measures the chests against it.
  // With false the bar takes its place without an animation.
  dailyQuestProgress->totalScore = DailyQuestController::TotalScores();
  dailyQuestProgress->RecalculateProgress(false);
}

void SDailyQuestPopup::UpdateScores(int points) {
  // Adds to the stored total, so 20 points and a claim of 10 make 30. The bar does not move here,
  // and 0 is a valid call that just refreshes the total and the red dot.
  const int total = DailyQuestController::TotalScores() + points;
  DailyQuestController::SetTotalScores(total);
  GameInstance().dailyQuestController->CheckAndInvokeDailyQuestRedNotification();
  dailyQuestProgress->totalScore = total;
}

void SDailyQuestPopup::ResetChests() { dailyQuestProgress->ResetChests(); }

void SDailyQuestPopup::StartProgressAnimation() { dailyQuestProgress->RecalculateProgress(true); }

void SDailyQuestPopup::TriggerMedalIconAnimation() {
  SCollectibleEffectController& spawner = *rewardDisplayer->collectibleEffectController;
  // The medals are only for show; the points are counted in UpdateScores.
  spawner.StartCollectibleEffect(CollectibleType::DailyQuestTotalScore, spawner.Center(), medalIcon->Place(),
                                 Object(), kFlyingMedals);
}

void SDailyQuestPopup::ShowPage(bool quests) {
  dailyQuestButton->Object().SetLocalScale(quests ? 1 : kOtherTabScale);
  achivementButton->Object().SetLocalScale(quests ? kOtherTabScale : 1);
  dailyQuestMenu->SetActive(quests);
  achivementMenu->SetActive(!quests);
}

void SDailyQuestPopup::SortUnlockedQuestBox() {
  for (const Ref<SQuestBox>& box : questBoxes) {
    // Each claimable box goes to the very front, so the last one in the list ends up on top: with
    // A and B claimable, A, B, C becomes B, A, C. Boxes that are not done yet are never moved
    // themselves and end up in between.
    if (box->lockState == LockState::Available) box->Object().SetSiblingIndex(0);
    if (box->lockState == LockState::Unlocked) box->Object().SetSiblingIndex(int(questBoxes.size()) - 1);
  }
}

void SDailyQuestPopup::UpdateLockStateDailyQuest() {
  // SortUnlockedQuestBox reads this copy and not the save, so a refresh from the save belongs
  // before the sort.
  for (const Ref<SQuestBox>& box : questBoxes)
    box->lockState = DataController().GetGameData().GetDailyQuestLockState(box->questType);
}

void SDailyQuestPopup::OnChestOpened(const Reward& reward) {
  GrantRewards(*rewardDisplayer, reward.ToDisplayableRewards(), TrackingDefinition::DAILY_QUEST_SOURCE);
}

}  // namespace quarnix
