#pragma once

#include <vector>

#include "data/config/BattleTypes.h"
#include "data/config/SkillType.h"
#include "data/json/Fields.h"
#include "data/reward/Reward.h"
#include "data/save/SaveRanges.h"

namespace quarnix {

struct SkillData {
  /// Raises the record to the skill's new level, and notes the levels that the jump passed over.
  void RaiseTo(int newLevel);
  /// The levels that the level-ups of the run reached, in order, the last being `level`.
  std::vector<int> LevelUps() const;

  SkillType skillType = SkillType::None;
  int level = 0;
  /// The levels that a bonus leapt over. A skill that grows a number at each level-up comes back in a resumed
  /// run by the other levels, so that it grows as often as it did.
  std::vector<int> skippedLevels;

  /// A level of the run's skills, and one past them for a skill that has evolved.
  static constexpr Range kLevels{0, kMaxSkillLevel + 1};

  QUARNIX_FIELDS(skillType, level, skippedLevels)
  QUARNIX_RANGES(skillType, kWholeType, level, kLevels, skippedLevels, kLevels)
};

/// The record of one run, from which it can be resumed.
struct GameStateData {
  int CollectingCoins() const { return reward.collectibles[0].amount; }
  void SetCollectingCoins(int coins) { reward.collectibles[0].amount = coins; }
  int UserExp() const { return reward.collectibles[1].amount; }
  void SetUserExp(int exp) { reward.collectibles[1].amount = exp; }
  /// A health of 0 stands for full health, unless the hero lies dead awaiting a revive.
  bool IsHealthFull() const { return playerHealth == 0 && !isResurrectionEventOccur; }

  /// Null when the run has no such skill. The pointer holds until `skillDatas` next changes.
  SkillData* GetSkillData(SkillType skillType);
  void RemoveSkill(SkillType skillType);
  void SaveEvent(int eventID) { savedEvents.push_back(eventID); }

  std::vector<SkillData> skillDatas;
  /// What the run has gathered. Its first two collectibles are always the coins and the account experience.
  Reward reward{{{CollectibleType::Coin, 0}, {CollectibleType::UserExp, 0}}, {}, {}};
  int playerLevel = 1;
  float currentExp = 0;
  /// 0 stands for full health. It falls below 0 at a death.
  float playerHealth = 0;
  int totalDefeatedAliens = 0;
  int totalDefeatedBosses = 0;
  int currentChapter = 0;
  int currentTotalSeconds = 0;
  /// The last timeline step that was applied, and the last whose boss warning was shown.
  int currentTimelineIndex = -1;
  int currentTimelineIndex3 = -1;
  /// Aliens per spawn.
  int numberOfAliensSpawned = 1;
  /// Refreshes of the level-up offer, and the ads watched towards the next one.
  int numberOfRefreshTime = 0;
  int numberOfRefreshAds = 0;
  /// A level-up menu was waiting for its pick, and the resumed run opens one.
  bool isLevelUpEventOccur = false;
  bool isCoinChestCollected = false;
  bool isResumeFromLastPlay = false;
  /// Deaths so far.
  int dieTime = 0;
  /// The timeline events that a resumed run must replay.
  std::vector<int> savedEvents;
  /// What kind of run it is, for a resumed run to go on as: a challenge with its cards in force, or a trial
  /// of this level (-1 for none).
  bool isChallengeMode = false;
  std::vector<TypeChallenge> challenges;
  int trialLevel = -1;
  /// The last death waits for the answer to its revive offer, so a resumed run asks again.
  bool isResurrectionEventOccur = false;

  QUARNIX_FIELDS(skillDatas, reward, playerLevel, currentExp, playerHealth, totalDefeatedAliens,
                 totalDefeatedBosses, currentChapter, currentTotalSeconds, currentTimelineIndex,
                 currentTimelineIndex3, numberOfAliensSpawned, numberOfRefreshTime, numberOfRefreshAds,
                 isLevelUpEventOccur, isCoinChestCollected, isResumeFromLastPlay, dieTime, savedEvents,
                 isChallengeMode, challenges, trialLevel, isResurrectionEventOccur)
  QUARNIX_RANGES(playerLevel, kCountsFromOne, currentExp, kNonNegative, playerHealth, kWholeType,
                 totalDefeatedAliens, kCounts, totalDefeatedBosses, kCounts, currentChapter, kRunChapters,
                 currentTotalSeconds, kRunSeconds, currentTimelineIndex, kPlacesOrNone, currentTimelineIndex3,
                 kPlacesOrNone, numberOfAliensSpawned, kAliensPerSpawn, numberOfRefreshTime, kCounts,
                 numberOfRefreshAds, kCounts, dieTime, kCounts, savedEvents, kWholeType, challenges,
                 kWholeType, trialLevel, kPlacesOrNone)
};

}  // namespace quarnix
