#pragma once

#include "core/ClassInstanceCore.h"
#include "data/config/ProgressionTypes.h"

namespace quarnix {

struct AchievementData;

/// Counts what the player has done over the life of the save. An achievement has no last level: each claim
/// moves its goal on by one step.
class AchievementController : public ClassInstanceCore {
 public:
  AchievementController() { InitAchievementData(); }

  /// Works out every goal and reward again from the table, and saves.
  void InitAchievementData();
  /// Adds to the running total, and saves. The red dot follows at its next check.
  void UpdateProgressAchievement(int amount, AchievementType type);
  /// Goes on to the next level if the current one is reached. The caller pays the gems.
  void UpgradeAchievementNumberProgress(AchievementType type);
  void UpdateLockStateAchivement(AchievementType type);
  void CheckAndInvokeAchievementRedNotification();

  static AchievementData& Data();
  static LockState& StateOf(AchievementType type);

 private:
  static void LoadLevel(AchievementType type);
  static bool IsGoalReached(AchievementType type);
};

}  // namespace quarnix
