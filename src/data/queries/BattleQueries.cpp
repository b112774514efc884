/*
 * Answers what a battle asks about chapters, aliens, bosses and item drops by reading the
 * configuration that `tables_` holds, without changing it. A chapter is read in two steps:
 * GetTimelineIndex turns elapsed seconds into an index, and that index then picks the alien types,
 * delay, events and spawn count. Those lists of a chapter therefore have to line up with its
 * `timeLine`. Lists are returned by value, so a caller may alter its copy. The boss health
 * thresholds are the exception, worked out from the arguments alone.
 */
#include <algorithm>
#include <numeric>

#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/config/Tables.h"

namespace quarnix {
namespace {

// Both ends count for IsBossEventOccur: events 100 and 1999 announce a boss, 99 and 2000 do not.
constexpr int kFirstAnnouncedBoss = 100;
constexpr int kLastAnnouncedBoss = 1999;

const ChapterConfig& Chapter(const Tables& tables, int chapter) {
  return EntryFor(tables.chapterConfigCollection.chapterConfigs, chapter);
}

}  // namespace

int SDataFactory::GetChapterNumber() const {
  return static_cast<int>(tables_->chapterConfigCollection.chapterConfigs.size());
}
int SDataFactory::GetChapterType(int chapter) const { return Chapter(*tables_, chapter).chapterType; }

// The challenge type is tested first, so it gives SquareArea whatever its number is. Other types
// are cast only from 0 up to SquareArea; a negative or larger one becomes Unlimited, so that no
// value outside that span reaches a caller.
SceneType SDataFactory::GetSceneType(int chapter) const {
  const int type = GetChapterType(chapter);
  if (type == kChallengeChapterType) return SceneType::SquareArea;
  return type >= 0 && type <= ToInt(SceneType::SquareArea) ? SceneType{type} : SceneType::Unlimited;
}

// The last entry of `timeLine` doubles as the chapter's end, in seconds. Each chapter needs at
// least one entry, since `back` of an empty list is undefined.
int SDataFactory::GetChapterLength(int chapter) const { return Chapter(*tables_, chapter).timeLine.back(); }
std::string SDataFactory::GetChapterTitle(int chapter) const {
  return EntryFor(tables_->chapterDescriptionConfig.chapterTitle, chapter);
}
std::string SDataFactory::GetChapterDescription(int chapter) const {
  return EntryFor(tables_->chapterDescriptionConfig.chapterDescription, chapter);
}
// Index 0 stands in when no threshold is found, so a caller always has an index to pass to the
// getters that take one.
int SDataFactory::GetTimelineIndex(int chapter, int totalSeconds) const {
  return LastThreshold(Chapter(*tables_, chapter).timeLine, totalSeconds).value_or(0);
}
// The final second still counts: with a length of 900, both 0 and 900 are within bounds and 901 is
// not.
bool SDataFactory::IsSecondsValueInBound(int chapter, int totalSeconds) const {
  return totalSeconds >= 0 && totalSeconds <= GetChapterLength(chapter);
}
std::vector<int> SDataFactory::GetAlienTypes(int chapter, int timelineIndex) const {
  return EntryAt(Chapter(*tables_, chapter).monsterTypes, timelineIndex);
}
float SDataFactory::GetDelayTime(int chapter, int timelineIndex) const {
  return EntryAt(Chapter(*tables_, chapter).delay, timelineIndex);
}
std::vector<int> SDataFactory::GetEventID(int chapter, int timelineIndex) const {
  return EntryAt(Chapter(*tables_, chapter).events, timelineIndex);
}
int SDataFactory::GetNumberOfAlienPerSpawn(int chapter, int timelineIndex) const {
  return EntryAt(Chapter(*tables_, chapter).numberOfAliens, timelineIndex);
}
bool SDataFactory::IsBossEventOccur(int chapter, int timelineIndex) const {
  return std::ranges::any_of(GetEventID(chapter, timelineIndex),
                             [](int id) { return id >= kFirstAnnouncedBoss && id <= kLastAnnouncedBoss; });
}
bool SDataFactory::IsEventOccur(int chapter, int timelineIndex, int eventID) const {
  return std::ranges::count(GetEventID(chapter, timelineIndex), eventID) > 0;
}

int SDataFactory::GetNextLeverExp(int currentLevel) const {
  return EntryAt(tables_->playerConfig.levelExperience, currentLevel);
}
float SDataFactory::GetPlayerBaseHealth() const { return tables_->playerConfig.baseHealth; }
float SDataFactory::GetPlayerBaseDamage() const { return tables_->playerConfig.baseDamage; }
float SDataFactory::GetPlayerBaseSpeed() const { return tables_->playerConfig.baseSpeed; }

int SDataFactory::GetAlienHealth(int type) const { return EntryFor(tables_->alienConfig.health, type); }
float SDataFactory::GetAlienSpeed(int type) const { return EntryFor(tables_->alienConfig.speed, type); }
int SDataFactory::GetAlienExp(int type) const { return EntryFor(tables_->alienConfig.exp, type); }
float SDataFactory::GetDamageToPlayer(int type) const {
  return EntryFor(tables_->alienConfig.damageToPlayer, type);
}
float SDataFactory::GetAlienAddtionalPower(int chapter) const {
  return EntryFor(tables_->alienConfig.addtionalPowerByChapter, chapter);
}

// Without a matching threshold the result is 1, not 0.
float SDataFactory::GetAddtionalPowerByMinute(int minutes) const {
  const AlienConfig& aliens = tables_->alienConfig;
  return AtThreshold(aliens.minutes, minutes, aliens.addtionalPowerByMinutes).value_or(1);
}

// The range constructor builds a plain vector from each configured row, which keeps the config's
// own list type out of the caller's hands.
std::vector<std::vector<int>> SDataFactory::GetMinimumNumberOfAliensByMinuteConfig() const {
  const auto& pairs = tables_->minimumAlienConfig.minimumNumberOfAliensByMinutes;
  return {pairs.begin(), pairs.end()};
}

float SDataFactory::GetAlienFillerSpawnSpeed() const { return tables_->minimumAlienConfig.spawnSpeed; }
int SDataFactory::GetAmountOfAlienPerSpawn() const {
  return tables_->minimumAlienConfig.amountOfAliensPerSpawn;
}

float SDataFactory::GetBossHealthMultiple() const { return tables_->bossConfig.bossHealthMultiple; }
float SDataFactory::GetMiniBossHealthMultiple() const { return tables_->bossConfig.miniBossHealthMultiple; }
float SDataFactory::GetBossSpeed() const { return tables_->bossConfig.bossSpeed; }
float SDataFactory::GetMiniBossSpeed() const { return tables_->bossConfig.minibossSpeed; }
float SDataFactory::GetBossCollisionDamageMultiple() const {
  return tables_->bossConfig.bossCollisionDamageMultiple;
}
float SDataFactory::GetMiniBossDamageMultiple() const { return tables_->bossConfig.miniBossDamageMultiple; }

// Thresholds run from full health downwards, one for each skill: a maximum of 1000 gives 1000 and
// 500 for two skills, and 1000, 700 and 300 for three. Any other number of skills, 0 and 4
// included, gives the maximum alone.
std::vector<float> SDataFactory::GetBossHealthThreshold(int numberOfSkill, float maxHealth) {
  if (numberOfSkill == 2) return {maxHealth, maxHealth * 0.5f};
  if (numberOfSkill == 3) return {maxHealth, maxHealth * 0.7f, maxHealth * 0.3f};
  return {maxHealth};
}

// A number of rewards that is not listed takes the first reward. The argument of `value_or` is
// evaluated even when a match exists, so `coinReward` must never be empty.
int SDataFactory::GetSkillChestCoinReward(int numberOfRewards) const {
  const SkillChestConfig& chest = tables_->skillChestConfig;
  return AtMatch(chest.numberOfRewards, numberOfRewards, chest.coinReward).value_or(chest.coinReward.front());
}

int SDataFactory::GetAddtionalSkillChestCoinReward(int numberOfRewards) const {
  const SkillChestConfig& chest = tables_->skillChestConfig;
  return AtMatch(chest.numberOfRewards, numberOfRewards, chest.addtionalCoinPerChapter)
      .value_or(chest.addtionalCoinPerChapter.front());
}

std::vector<int> SDataFactory::GetRefreshMinutes(SceneType sceneType) const {
  return EntryAt(tables_->itemConfig.refreshMinutes, sceneType);
}

// Rows keep the order of `ratesByAmount`, as in GetItemRateArray, so a place in this list names
// the same place there.
std::vector<int> SDataFactory::GetRateThresold() const {
  std::vector<int> thresholds;
  for (const ItemRates& row : tables_->itemConfig.ratesByAmount) thresholds.push_back(row.amount);
  return thresholds;
}

// Each row of rates becomes the running sums before each rate: 50, 30, 20 turns into 0, 50, 80. An
// entry is thus where its item's share starts, and the last rate itself does not show in the
// result.
std::vector<std::vector<int>> SDataFactory::GetItemRateArray() const {
  std::vector<std::vector<int>> rows;
  for (const ItemRates& row : tables_->itemConfig.ratesByAmount) {
    // The inserter refers to the row just added, and the scan ends before the next `emplace_back`
    // could move it.
    std::exclusive_scan(row.rates.begin(), row.rates.end(), std::back_inserter(rows.emplace_back()), 0);
  }
  return rows;
}

}  // namespace quarnix
