#pragma once

#include <vector>

#include "data/config/ProgressionTypes.h"
#include "data/reward/Reward.h"
#include "progression/ProgressChest.h"

namespace quarnix {

class Slider;

/// One of the chests that the day's quest points open.
class SQuestChest : public ProgressChest {
 public:
  ChestScores chestScores{};

  static int PointsFor(ChestScores chest) { return kPointsPerChest * (ToInt(chest) + 1); }
  bool IsOpened() const;
  void SetIsOpened(bool isOpened);

  void CalculateOpenState(int points) { ShowClaimable(points >= PointsFor(chestScores) && !IsOpened()); }
  void ChangeChestIcon() { ShowOpened(IsOpened()); }
  void ResetOpenState();
  void ClaimReward();

 private:
  static constexpr int kPointsPerChest = 20;

  void OnFirstFrame() override;

  Reward rewards_;
};

/// The bar of the day's quest points, with its chests.
class SDailyQuestProgress : public BehaviourCore {
 public:
  static constexpr int kFullScore = 100;

  Ref<Slider> progress;
  std::vector<Ref<SQuestChest>> questChests;
  /// The points that the chests are judged by.
  int totalScore = 0;

  /// With the points that the bar shows.
  Event<int> onValueChanged;

  void RecalculateProgress(bool animate);
  void StartProgressAnimation();
  void OnProgressValueChange(int points);
  void ResetChests();

 private:
  void OnDisabled() override;
  Routine FillBar();

  RoutineHandle filling_;
  int shown_ = 0;
};

}  // namespace quarnix
