#pragma once

#include <string>
#include <vector>

#include "data/config/IntList.h"
#include "data/json/Fields.h"
#include "data/reward/Collectible.h"

namespace quarnix {

struct UserLevelConfig {
  /// Pairs of the minutes survived and the percent of the chapter's experience that they earn.
  std::vector<IntList> expInProgress;
  std::vector<int> expPerLevel;
  /// By chapter.
  std::vector<float> expReward;

  QUARNIX_FIELDS(expInProgress, expPerLevel, expReward)
};

struct DailyRewardCollection {
  std::vector<RewardCollection> dailyRewards;
  /// The progress chests, one for every two days.
  std::vector<RewardCollection> tenDaysRewards;

  QUARNIX_FIELDS(dailyRewards, tenDaysRewards)
};

struct DailyQuestConfig {
  /// By `DailyQuestType`, as are the scores.
  std::vector<std::string> descriptions;
  std::vector<int> scores;
  /// By `ChestScores`.
  std::vector<RewardCollection> rewards;

  QUARNIX_FIELDS(descriptions, scores, rewards)
};

/// One entry for each `AchievementType`. The rewards are gems.
struct AchievementConfig {
  std::vector<std::string> descriptions;
  std::vector<int> numberComplete;
  std::vector<int> baseReward;
  std::vector<int> rewardIncrease;
  std::vector<int> maxReward;

  QUARNIX_FIELDS(descriptions, numberComplete, baseReward, rewardIncrease, maxReward)
};

struct TrialConfig {
  /// The conditions of a trial. Its three levels have the first one, three and five of them.
  std::vector<std::string> descriptions;
  std::vector<RewardCollection> rewards;

  QUARNIX_FIELDS(descriptions, rewards)
};

/// The daily challenge's chests for each `Difficult`, by bosses beaten.
struct ChallengeConfig {
  std::vector<RewardCollection> rewardsNormal;
  std::vector<RewardCollection> rewardsHard;
  std::vector<RewardCollection> rewardsVeryHard;

  QUARNIX_FIELDS(rewardsNormal, rewardsHard, rewardsVeryHard)
};

/// The texts of the daily challenge's cards.
struct BuffDescription {
  std::vector<std::string> descriptions;

  QUARNIX_FIELDS(descriptions)
};

struct ChapterChestConfig {
  /// The milestones of every chapter. The last one stands for winning it.
  std::vector<int> surviveMinutes;
  std::vector<Collectible> rewards;

  QUARNIX_FIELDS(surviveMinutes, rewards)
};

struct FunctionConfig {
  std::vector<std::string> functionNames;

  QUARNIX_FIELDS(functionNames)
};

struct GuideMessageUnit {
  std::string content;

  QUARNIX_FIELDS(content)
};

struct GuideMessageConfig {
  std::vector<GuideMessageUnit> guideMessages;

  QUARNIX_FIELDS(guideMessages)
};

}  // namespace quarnix
