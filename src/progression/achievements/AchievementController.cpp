/*
 * Tracks levelled achievements in arrays of the saved game data, indexed by type. The goal and gem
 * reward follow from the level and the tables; the claim flag and lock state follow from comparing
 * progress with the goal. Progress makes an achievement available, and claiming it moves the level
 * on and works these out again.
 */
#include "progression/achievements/AchievementController.h"

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "progression/badges/SRedNotifier.h"

namespace quarnix {

AchievementData& AchievementController::Data() { return DataController().GetGameData().achievementData; }

// Returns a reference into the game data, so assigning to it changes what is saved. An index out
// of range throws.
LockState& AchievementController::StateOf(AchievementType type) {
  return DataController().GetGameData().stateAchievement.at(ToIndex(type));
}

// Works out goals and rewards afresh from the tables, then saves once for the lot. Claim flags and
// lock states stay as they were.
void AchievementController::InitAchievementData() {
  for (int type = 0; type < kAchievementCount; ++type) LoadLevel(AchievementType{type});
  DataController().SaveData();
}

void AchievementController::LoadLevel(AchievementType type) {
  const SDataFactory& tables = DataFactory();
  // A level far past play still asks for a count and pays gems that a balance can hold.
  const std::int64_t level = Data().levelReward[ToIndex(type)];
  // Level 1 pays the base reward. With a base of 10 and an increase of 5, level 3 pays 20, unless
  // the table's maximum is lower. The 64-bit level keeps the products from overflowing an int.
  const std::int64_t gems =
      tables.GetAchievementBaseReward(type) + tables.GetAchievementRewardIncrease(type) * (level - 1);
  Data().nextNumberProgressAchievement[ToIndex(type)] =
      AddedToBalance(0, tables.GetAchievementNumberComplete(type) * level);
  Data().currentGemReward[ToIndex(type)] =
      AddedToBalance(0, std::min<std::int64_t>(gems, tables.GetAchievementMaxReward(type)));
}

// Progress is a running total that a claim does not reset. At 20 per level, a progress of 45 meets
// the goals of levels 1 and 2 but not the 60 of level 3.
bool AchievementController::IsGoalReached(AchievementType type) {
  return Data().currentNumberProgressAchievement[ToIndex(type)] >=
         Data().nextNumberProgressAchievement[ToIndex(type)];
}

void AchievementController::UpdateProgressAchievement(int amount, AchievementType type) {
  int& progress = Data().currentNumberProgressAchievement[ToIndex(type)];
  progress = AddedToBalance(progress, amount);
  if (IsGoalReached(type)) {
    Data().isClaimReward[ToIndex(type)] = true;
    StateOf(type) = LockState::Available;
  }
  DataController().SaveData();
}

void AchievementController::UpgradeAchievementNumberProgress(AchievementType type) {
  // Without a reached goal the level stays put, so a second call cannot skip ahead.
  if (Data().isClaimReward[ToIndex(type)]) {
    CountOn(Data().levelReward[ToIndex(type)]);
    // Replaces currentGemReward with the next level's, so the reward being claimed must be read
    // before this method is called. The new goal has to be in place before the state is judged;
    // surplus progress may make the next level available at once.
    LoadLevel(type);
    UpdateLockStateAchivement(type);
  }
  DataController().SaveData();
}

void AchievementController::UpdateLockStateAchivement(AchievementType type) {
  const bool isReached = IsGoalReached(type);
  Data().isClaimReward[ToIndex(type)] = isReached;
  StateOf(type) = isReached ? LockState::Available : LockState::NotAvailableYet;
  DataController().SaveData();
}

// The methods above do not refresh the dot themselves, so this has to follow a change of state.
void AchievementController::CheckAndInvokeAchievementRedNotification() {
  SetRedDot(ConditionType::Achievement,
            std::ranges::count(DataController().GetGameData().stateAchievement, LockState::Available) > 0);
}

}  // namespace quarnix
