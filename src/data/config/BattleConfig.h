#pragma once

#include <string>
#include <vector>

#include "data/config/IntList.h"
#include "data/json/Fields.h"

namespace quarnix {

struct PlayerConfig {
  float baseHealth = 0;
  float baseDamage = 0;
  float baseSpeed = 0;
  /// Entry i is the experience needed to leave level i of a run.
  std::vector<int> levelExperience;

  QUARNIX_FIELDS(baseHealth, baseDamage, baseSpeed, levelExperience)
};

/// A chapter's timeline. The lists run in parallel, with one entry for each step.
struct ChapterConfig {
  /// A `SceneType`, or `kChallengeChapterType`.
  int chapterType = 0;
  /// The second at which each step starts. The last one is the chapter's length.
  std::vector<int> timeLine;
  /// Seconds between spawns.
  std::vector<float> delay;
  std::vector<int> numberOfAliens;
  std::vector<IntList> monsterTypes;
  std::vector<IntList> events;

  QUARNIX_FIELDS(chapterType, timeLine, delay, numberOfAliens, monsterTypes, events)
};

struct ChapterConfigCollection {
  std::vector<ChapterConfig> chapterConfigs;

  QUARNIX_FIELDS(chapterConfigs)
};

struct ChapterDescriptionConfig {
  std::vector<std::string> chapterTitle;
  std::vector<std::string> chapterDescription;

  QUARNIX_FIELDS(chapterTitle, chapterDescription)
};

/// The first four lists have one entry for each type of alien.
struct AlienConfig {
  std::vector<float> speed;
  std::vector<int> health;
  std::vector<int> exp;
  std::vector<float> damageToPlayer;
  std::vector<float> addtionalPowerByChapter;
  /// The minute from which each entry of `addtionalPowerByMinutes` holds.
  std::vector<int> minutes;
  std::vector<float> addtionalPowerByMinutes;

  QUARNIX_FIELDS(speed, health, exp, damageToPlayer, addtionalPowerByChapter, minutes,
                 addtionalPowerByMinutes)
};

/// The filler that keeps an arena from running empty.
struct MinimumAlienConfig {
  /// Seconds between spawns.
  float spawnSpeed = 0;
  int amountOfAliensPerSpawn = 0;
  /// Pairs of a minute and the least number of aliens from then on.
  std::vector<IntList> minimumNumberOfAliensByMinutes;

  QUARNIX_FIELDS(spawnSpeed, amountOfAliensPerSpawn, minimumNumberOfAliensByMinutes)
};

struct BossConfig {
  float bossHealthMultiple = 0;
  float miniBossHealthMultiple = 0;
  float bossSpeed = 0;
  float minibossSpeed = 0;
  float bossCollisionDamageMultiple = 0;
  float miniBossDamageMultiple = 0;

  QUARNIX_FIELDS(bossHealthMultiple, miniBossHealthMultiple, bossSpeed, minibossSpeed,
                 bossCollisionDamageMultiple, miniBossDamageMultiple)
};

/// What an item chest drops while at least `amount` aliens are alive, written as "amount_rates". The rates
/// are the percents of health, magnet, Amaterasu, dynamite, snowflake, coin bag, big coin bag and coin.
struct ItemRates {
  int amount = 0;
  IntList rates;

  static ItemRates Parse(std::string_view text);
};

struct ItemConfig {
  std::vector<ItemRates> ratesByAmount;
  /// For each `SceneType`, the minutes at which the limited pickups are stocked again.
  std::vector<IntList> refreshMinutes;

  QUARNIX_FIELDS(ratesByAmount, refreshMinutes)
};

/// The coins of a chest found in a run, by how many rewards it holds.
struct SkillChestConfig {
  std::vector<int> numberOfRewards;
  std::vector<int> coinReward;
  std::vector<int> addtionalCoinPerChapter;

  QUARNIX_FIELDS(numberOfRewards, coinReward, addtionalCoinPerChapter)
};

}  // namespace quarnix
