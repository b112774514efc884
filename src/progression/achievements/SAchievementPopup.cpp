/*
 * Fills the achievement rows from AchievementController and pays out their claims. A claim moves
 * the achievement to its next level, refreshes the row and then raises OnAchivementClaimed, on
 * which the popup grants the gems and sorts the rows again. The sort goes by the lock state copied
 * into each row, so that copy has to be fresh before the event goes out.
 */
#include "progression/achievements/SAchievementPopup.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/save/ProgressionData.h"
#include "engine/widgets/Label.h"
#include "progression/Grant.h"
#include "progression/achievements/AchievementController.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/SDailyQuestPopup.h"
#include "services/analytics/TrackingDefinition.h"

namespace quarnix {

void SAchievementBox::SetUpOnStart() {
  SetUpAchievementBox();
  description->SetText(DataFactory().GetAchivementDescription(achievementType));
  LoadButtonState();
}

void SAchievementBox::SetUpAchievementBox() {
  const AchievementData& data = AchievementController::Data();
  const auto index = ToIndex(achievementType);
  numberGem->SetText(std::to_string(data.currentGemReward[index]));
  lockState = AchievementController::StateOf(achievementType);
  SetValueSlider(data.nextNumberProgressAchievement[index], data.currentNumberProgressAchievement[index]);
}

void SAchievementBox::ClaimAchivementGem() {
  const SaveBatch batch;
  AchievementController& achievements = *GameInstance().achievementController;
  // Taken before the upgrade, which moves the achievement on to the next level; read afterwards,
  // it would be the wrong level's reward.
  const Collectible gems{CollectibleType::Gem,
                         achievements.Data().currentGemReward[ToIndex(achievementType)]};
  achievements.UpgradeAchievementNumberProgress(achievementType);
  achievements.CheckAndInvokeAchievementRedNotification();
  SetUpAchievementBox();
  LoadButtonState();
  OnAchivementClaimed({gems});
}

void SAchievementBox::GoNowAchievement() {
  Events().OnGoNowAchievement(achievementType);
  GameInstance().dailyQuestController->dailyQuestPopup->DestroyWithAnimation();
}

void SAchievementPopup::OnFirstFrame() {
  for (const Ref<SAchievementBox>& box : achievementBoxes)
    box->OnAchivementClaimed.Add(this, &SAchievementPopup::OnRewardAchievement);
  // Reads the states straight from the controller, so the sort does not depend on the rows having
  // had their own first frame.
  UpdateLockStateDailyQuest();
  SortAchievementBoxes();
}

void SAchievementPopup::OnRewardAchievement(const std::vector<Collectible>& rewards) {
  GrantRewards(*rewardDisplayer, BehaviourUtility::ToIRewardList(rewards),
               TrackingDefinition::ACHIEVEMENT_SOURCE);
  SortAchievementBoxes();
}

void SAchievementPopup::UpdateLockStateDailyQuest() {
  for (const Ref<SAchievementBox>& box : achievementBoxes)
    box->lockState = AchievementController::StateOf(box->achievementType);
}

void SAchievementPopup::SortAchievementBoxes() {
  for (const Ref<SAchievementBox>& box : achievementBoxes) {
    // A claimable row lands above those moved before it: with rows A, B, C, D and B and D
    // claimable, the order becomes D, B, A, C.
    if (box->lockState == LockState::Available) box->Object().SetSiblingIndex(0);
  }
}

}  // namespace quarnix
