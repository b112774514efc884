/*
 * Refuses a loaded table that breaks a rule, by throwing a `DataError` for the first broken one; a
 * table that passes leaves no trace. A `CheckTable` overload hands its fields to `Field`, which
 * runs the given rules on the value from left to right. Rules are plain callables and can be
 * nested through `Each`, down to `Require`, which throws without a place. On the way out `Each`
 * adds the position and `Field` the name, so the error ends up with its whole path.
 */
#include "data/config/TableChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "data/config/ProgressionTypes.h"
#include "data/json/DataError.h"
#include "data/save/SaveRanges.h"
#include "data/save/ShopData.h"

namespace quarnix {
namespace {

/// No count in a table has a use above this, and a far larger one would stall the frame that makes so many.
constexpr int kMostAtOnce = 1000;
constexpr std::size_t kItemRateRows = 5;
constexpr std::size_t kItemKinds = 8;
// The highest trial level uses the first five conditions, so fewer could not fill it.
constexpr std::size_t kTrialConditions = 5;

// The first argument stays empty because the place is not known here. The `Each` and `Field` calls
// around it supply it.
void Require(bool holds, std::string_view problem) {
  if (!holds) throw DataError("", std::string(problem));
}

// A rule is a function that throws when the value that it is given breaks it.

constexpr auto kPositive = [](auto value) { Require(value > 0, "must be above 0"); };
// The parameter is `auto` so that one rule serves integers and floats. A NaN fails the comparison
// and is refused as well.
constexpr auto kNotNegative = [](auto value) { Require(value >= 0, "must not be negative"); };
constexpr auto kNotEmpty = [](const auto& list) { Require(!list.empty(), "is missing or empty"); };
// Looks for a neighbour pair whose left value is greater or equal, so equal values are refused
// too: 1 2 2 fails, while an empty list or a single value passes. `LastThreshold` searches by
// bisection and depends on this order.
constexpr auto kAscending = [](const auto& list) {
  Require(std::ranges::adjacent_find(list, std::greater_equal()) == list.end(), "must ascend");
};

// Both ends are allowed. The lambda copies them, since it outlives this call.
auto Between(int least, int most) {
  return [=](int value) {
    Require(value >= least && value <= most, fmt::format("must be from {} to {}", least, most));
  };
}

auto Length(std::size_t length) {
  return
      [=](const auto& list) { Require(list.size() == length, fmt::format("must have {} entries", length)); };
}

auto LengthAtLeast(std::size_t length) {
  return [=](const auto& list) {
    Require(list.size() >= length, fmt::format("needs {} entries or more", length));
  };
}

auto LengthAtMost(std::size_t length) {
  return [=](const auto& list) {
    Require(list.size() <= length, fmt::format("must have {} entries or fewer", length));
  };
}

// Takes the length at the moment of the call and keeps no hold on the other list. Lists read side
// by side need this rule, because `EntryAt` answers a position past the end with the last entry,
// and a short list would give a neighbour's value without any error.
auto AsLongAs(const auto& other) { return Length(other.size()); }

// Keeps a reference to `values`, so they must outlive the rule. Pass a constant such as
// `kSkillTypes`, not a temporary.
auto OneOf(const auto& values) {
  return [&values](auto value) { Require(std::ranges::count(values, value) > 0, "is no known value"); };
}

// Applies all the rules to one element before it goes on to the next. An empty list passes, so a
// list that must have entries also needs `kNotEmpty`.
auto Each(auto... rules) {
  return [=](const auto& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      try {
        (rules(list[i]), ...);
      } catch (const DataError& error) {
        // Inner handlers run first, so the path grows from the inside out. A negative first delay
        // in the third chapter gets `At(0)`, `Under("delay")`, `At(2)` and
        // `Under("chapterConfigs")`, in that order.
        throw error.At(i);
      }
    }
  };
}

// Since a broken rule ends the check, a later rule can rely on the ones before it. Put length
// rules ahead of those that index into the list.
void Field(std::string_view name, const auto& value, auto... rules) {
  try {
    (rules(value), ...);
  } catch (const DataError& error) {
    throw error.Under(name);
  }
}

/// Pairs whose first halves are thresholds.
void CheckSteps(const std::vector<IntList>& pairs) {
  // This must come first, because `front()` below needs a pair that is not empty.
  Each(Length(2), Each(kNotNegative))(pairs);
  std::vector<int> thresholds;
  for (const IntList& pair : pairs) thresholds.push_back(pair.front());
  // Only the first halves have to ascend: 0 80, 5 20 passes, and 5 20, 5 80 does not. No pairs at
  // all pass too.
  kAscending(thresholds);
}

void CheckCollectible(const Collectible& collectible) {
  // The ids run from 1 to 19 without a gap, so a range is enough to tell a known one.
  Field("id", collectible.ID(), Between(ToInt(CollectibleType::Coin), ToInt(CollectibleType::RemoveAds)));
  Field("amount", collectible.amount, kNotNegative);
}

void CheckRewards(const RewardCollection& rewards) {
  Field("collectibles", rewards.collectibles, kNotEmpty, Each(CheckCollectible));
}

void CheckChapter(const ChapterConfig& chapter) {
  // `timeLine` sets the length for the lists below, so an entry added to it needs one in each of
  // them. A mismatch is reported under the other list, not under `timeLine`.
  const auto steps = AsLongAs(chapter.timeLine);
  // A run's record holds its second and its aliens per spawn, and must be read again.
  Field("timeLine", chapter.timeLine, LengthAtLeast(2), kAscending, Each(Between(0, kLongestChapter)));
  Field("delay", chapter.delay, steps, Each(kNotNegative));
  Field("numberOfAliens", chapter.numberOfAliens, steps, Each(Between(0, kMostAliensPerSpawn)));
  // The outer `Each` walks the steps and the inner one the types of a step. A step without a type
  // is refused.
  Field("monsterTypes", chapter.monsterTypes, steps, Each(kNotEmpty, Each(kNotNegative)));
  Field("events", chapter.events, steps);
}

// The lists of numbers have no `kNotEmpty`, because a skill may leave out those that it does not
// use. `rotateSpeed` has no rule, so a negative value passes.
void CheckSkill(const SkillConfig& skill) {
  Field("name", skill.name, kNotEmpty);
  Field("descriptions", skill.descriptions, kNotEmpty);
  Field("power", skill.power, Each(kNotNegative));
  Field("number", skill.number, Each(Between(0, kMostAtOnce)));
  Field("existentTime", skill.existentTime, Each(kNotNegative));
  Field("coolDown", skill.coolDown, Each(kNotNegative));
  Field("projectileScale", skill.projectileScale, Each(kPositive));
  Field("projectileSpeed", skill.projectileSpeed, Each(kNotNegative));
}

void CheckTalentSlot(const IntList& slot) {
  // The size is tested before the entries are read, as `slot[0]` and `slot[1]` must exist. The
  // slot 1 20 is an attack talent with power 20, and 1 20 6 adds `CoinDrop`.
  Require(slot.size() == 2 || slot.size() == 3, "must be a type, a power and perhaps a special type");
  Field("type", slot[0], Between(ToInt(TalentType::Attack), ToInt(TalentType::Recovery)));
  Field("power", slot[1], kNotNegative);
  // Starts at 1 because a slot without a special type has two numbers. A written 0 is refused.
  if (slot.size() == 3) Field("special type", slot[2], Between(1, ToInt(TalentSpecialType::Speedup2)));
}

}  // namespace

void CheckTable(const PlayerConfig& table) {
  Field("baseHealth", table.baseHealth, kPositive);
  Field("baseDamage", table.baseDamage, kPositive);
  Field("baseSpeed", table.baseSpeed, kPositive);
  Field("levelExperience", table.levelExperience, kNotEmpty, Each(kPositive));
}

void CheckTable(const ChapterConfigCollection& table) {
  // The length is tested before the chapters, so a table that is too long is reported as a whole
  // and not at one entry.
  Field("chapterConfigs", table.chapterConfigs, kNotEmpty, LengthAtMost(kHighestChapter), Each(CheckChapter));
}

void CheckTable(const ChapterDescriptionConfig& table) {
  Field("chapterTitle", table.chapterTitle, kNotEmpty);
  Field("chapterDescription", table.chapterDescription, AsLongAs(table.chapterTitle));
}

void CheckTable(const AlienConfig& table) {
  // The length is taken before `speed` itself is checked. This does no harm with an empty `speed`,
  // since its own `kNotEmpty` throws before `types` is used.
  const auto types = AsLongAs(table.speed);
  Field("speed", table.speed, kNotEmpty, Each(kNotNegative));
  Field("health", table.health, types, Each(kPositive));
  Field("exp", table.exp, types, Each(kNotNegative));
  Field("damageToPlayer", table.damageToPlayer, types, Each(kNotNegative));
  Field("addtionalPowerByChapter", table.addtionalPowerByChapter, kNotEmpty, Each(kPositive));
  // May be empty, and then the powers beside it must be empty too.
  Field("minutes", table.minutes, kAscending);
  Field("addtionalPowerByMinutes", table.addtionalPowerByMinutes, AsLongAs(table.minutes), Each(kPositive));
}

void CheckTable(const MinimumAlienConfig& table) {
  Field("spawnSpeed", table.spawnSpeed, kPositive);
  Field("amountOfAliensPerSpawn", table.amountOfAliensPerSpawn, Between(1, kMostAtOnce));
  // `CheckSteps` is an ordinary function, which `Field` calls as it does a lambda.
  Field("minimumNumberOfAliensByMinutes", table.minimumNumberOfAliensByMinutes, CheckSteps);
}

void CheckTable(const BossConfig& table) {
  Field("bossHealthMultiple", table.bossHealthMultiple, kPositive);
  Field("miniBossHealthMultiple", table.miniBossHealthMultiple, kPositive);
  Field("bossSpeed", table.bossSpeed, kNotNegative);
  Field("minibossSpeed", table.minibossSpeed, kNotNegative);
  Field("bossCollisionDamageMultiple", table.bossCollisionDamageMultiple, kNotNegative);
  Field("miniBossDamageMultiple", table.miniBossDamageMultiple, kNotNegative);
}

void CheckTable(const ItemConfig& table) {
  std::vector<int> amounts;
  // `kAscending` compares the elements themselves, so the amounts are copied out of their rows
  // first. Both checks report under the same field name.
  for (const ItemRates& row : table.ratesByAmount) amounts.push_back(row.amount);
  Field("ratesByAmount", amounts, LengthAtLeast(kItemRateRows), kAscending);
  Field("ratesByAmount", table.ratesByAmount, Each([](const ItemRates& row) {
          // Each rate is a percentage of its own, and their sum is not limited.
          Field("rates", row.rates, Length(kItemKinds), Each(Between(0, 100)));
        }));
  Field("refreshMinutes", table.refreshMinutes, kNotEmpty);
}

void CheckTable(const SkillChestConfig& table) {
  const auto counts = AsLongAs(table.numberOfRewards);
  Field("numberOfRewards", table.numberOfRewards, kNotEmpty);
  Field("coinReward", table.coinReward, counts, Each(kNotNegative));
  Field("addtionalCoinPerChapter", table.addtionalCoinPerChapter, counts, Each(kNotNegative));
}

void CheckTable(const SkillCollection& table) {
  // `RowOf` covers rows 0 to 24 without a gap: active skills take 0 to 9 and 21 to 24, passive
  // ones 10 to 20. So the table must have exactly 25 rows, one for each entry of `kSkillTypes`.
  Field("skillConfigs", table.skillConfigs, AsLongAs(kSkillTypes), Each(CheckSkill));
}

void CheckTable(const SkillEvolutionConfig& table) {
  const auto skills = AsLongAs(table.activeSkill);
  // `SkillType::None` is not in `kSkillTypes`, so -1 is refused here and in the partner list.
  Field("activeSkill", table.activeSkill, Each(OneOf(kSkillTypes)));
  Field("relateSkill", table.relateSkill, skills, Each(OneOf(kSkillTypes)));
  Field("requiredLevel", table.requiredLevel, skills, Each(kNotNegative));
}

void CheckTable(const EquipmentSkillConfig& table) {
  Field("equipments", table.equipments, kNotEmpty, Each(OneOf(kEquipmentTypes)));
  Field("skills", table.skills, AsLongAs(table.equipments), Each(OneOf(kSkillTypes)));
}

void CheckTable(const BossSkillConfig& table) {
  const auto skills = AsLongAs(table.power);
  Field("power", table.power, kNotEmpty, Each(kNotNegative));
  Field("coolDown", table.coolDown, skills, Each(kNotNegative));
  Field("number", table.number, skills, Each(Between(1, kMostAtOnce)));
  Field("aimSpeed", table.aimSpeed, skills, Each(kNotNegative));
  Field("projectileSpeed", table.projectileSpeed, skills, Each(kNotNegative));
  Field("moveSpeed", table.moveSpeed, skills, Each(kNotNegative));
}

void CheckTable(const EquipmentConfig& table) {
  Field("maxLevel", table.maxLevel, kNotEmpty,
        Each([](int cap) { Require(cap > 0 || cap == -1, "must be above 0, or -1 for no cap"); }));
  // Six entries, one for each category. As the categories count from 1, `Weapon` belongs to the
  // first.
  Field("powerConfig", table.powerConfig, AsLongAs(kEquipmentCategories),
        Each([](const PowerEquipmentConfig& power) {
          Field("basePower", power.basePower, kNotEmpty, Each(kNotNegative));
          // The two lists are matched by tier within one category; categories may differ in how
          // many tiers they list.
          Field("upgradePower", power.upgradePower, AsLongAs(power.basePower), Each(kNotNegative));
        }));
}

void CheckTable(const UpTierConfig& table) {
  Field("tier", table.tier, kNotEmpty, Each([](const Ingredient& row) {
          // Fewer than two is allowed, even none, since `Each` then has nothing to test.
          Require(row.ingredient.size() <= 2, "has more ingredients than the merge screen has slots");
          Field("ingredient", row.ingredient, Each(Between(0, 1)));
        }));
}

void CheckTable(const EquipmentInfo& table) {
  // Serials 0 to 17 index this list, so it needs all 18 entries.
  Field("tierInfo", table.tierInfo, AsLongAs(kEquipmentTypes), Each([](const TierInfo& item) {
          Field("name", item.name, kNotEmpty);
          Field("newSkill", item.newSkill, kNotEmpty);
        }));
}

void CheckTable(const BlueprintTooltipContent& table) {
  const auto titled = Each([](const std::string& tip) {
    // One underscore is enough, and further ones are accepted.
    Require(std::ranges::count(tip, '_') > 0, "needs an underscore after its title");
  });
  Field("blueprintTips", table.blueprintTips, kNotEmpty, titled);
  Field("materialTips", table.materialTips, kNotEmpty, titled);
}

void CheckTable(const TalentConfigData& table) {
  Field("talentCollection", table.talentCollection, kNotEmpty, Each(CheckTalentSlot));
  Field("talentDescription", table.talentDescription, kNotEmpty);
  Field("specialTalentDescription", table.specialTalentDescription, kNotEmpty);
}

void CheckTable(const TalentPriceConfig& table) {
  Field("talentPrice", table.talentPrice, kNotEmpty, Each(kNotNegative));
  Field("specialPrice", table.specialPrice, kNotEmpty, Each(kNotNegative));
}

void CheckTable(const UserLevelConfig& table) {
  // An empty list passes, as `CheckSteps` sets no least number of pairs.
  Field("expInProgress", table.expInProgress, CheckSteps);
  Field("expPerLevel", table.expPerLevel, kNotEmpty, Each(kPositive));
  Field("expReward", table.expReward, kNotEmpty, Each(kNotNegative));
}

void CheckTable(const DailyRewardCollection& table) {
  Field("dailyRewards", table.dailyRewards, kNotEmpty, Each(CheckRewards));
  Field("tenDaysRewards", table.tenDaysRewards, kNotEmpty, Each(CheckRewards));
}

void CheckTable(const DailyQuestConfig& table) {
  Field("descriptions", table.descriptions, Length(kDailyQuestCount));
  Field("scores", table.scores, Length(kDailyQuestCount), Each(kNotNegative));
  Field("rewards", table.rewards, kNotEmpty, Each(CheckRewards));
}

void CheckTable(const AchievementConfig& table) {
  const auto types = Length(kAchievementCount);
  Field("descriptions", table.descriptions, types);
  // A goal of 0 would be met with nothing done.
  Field("numberComplete", table.numberComplete, types, Each(kPositive));
  Field("baseReward", table.baseReward, types, Each(kNotNegative));
  // Only the length matters here, so the step may also be 0 or negative.
  Field("rewardIncrease", table.rewardIncrease, types);
  Field("maxReward", table.maxReward, types, Each(kNotNegative));
}

void CheckTable(const TrialConfig& table) {
  Field("descriptions", table.descriptions, LengthAtLeast(kTrialConditions));
  Field("rewards", table.rewards, kNotEmpty, Each(CheckRewards));
}

void CheckTable(const ChallengeConfig& table) {
  Field("rewardsNormal", table.rewardsNormal, kNotEmpty, Each(CheckRewards));
  // Both harder lists follow the length of the normal one, so a chest added there needs a
  // counterpart in each.
  Field("rewardsHard", table.rewardsHard, AsLongAs(table.rewardsNormal), Each(CheckRewards));
  Field("rewardsVeryHard", table.rewardsVeryHard, AsLongAs(table.rewardsNormal), Each(CheckRewards));
}

void CheckTable(const BuffDescription& table) { Field("descriptions", table.descriptions, kNotEmpty); }

void CheckTable(const ChapterChestConfig& table) {
  Field("surviveMinutes", table.surviveMinutes, kNotEmpty, kAscending, Each(kPositive));
  Field("rewards", table.rewards, AsLongAs(table.surviveMinutes), Each(CheckCollectible));
}

void CheckTable(const FunctionConfig& table) { Field("functionNames", table.functionNames, kNotEmpty); }
void CheckTable(const GuideMessageConfig& table) { Field("guideMessages", table.guideMessages, kNotEmpty); }

void CheckTable(const GatchaChestConfig& table) {
  Field("chestRate", table.chestRate, kNotEmpty, Each([](const ChestRate& chest) {
          Field("tier", chest.tier, kNotEmpty, Each(kPositive));
          // The range is tested before the sum, so 150 and -50 are refused although they add up to
          // 100. For three tiers, 70 25 5 passes, while 70 30 already fails on its length.
          Field("rate", chest.rate, AsLongAs(chest.tier), Each(Between(0, 100)),
                [](const std::vector<int>& rates) {
                  Require(std::accumulate(rates.begin(), rates.end(), 0) == 100, "must add up to 100");
                });
        }));
}

void CheckTable(const ShopConfig& table) {
  const auto packs = AsLongAs(table.coinPacks);
  Field("coinPacks", table.coinPacks, kNotEmpty, Each(CheckCollectible));
  Field("coinPackPrices", table.coinPackPrices, packs, Each(kNotNegative));
  Field("addtionalCoinPerChapter", table.addtionalCoinPerChapter, packs, Each(kNotNegative));
}

void CheckTable(const ProductConfigCollection& table) {
  Field("products", table.products, kNotEmpty, Each([](const ProductConfigData& product) {
          Field("id", product.id, kNotEmpty);
          // A product may have no collectibles, but those it lists must be valid.
          Field("collectibles", product.collectibles, Each(CheckCollectible));
        }));
}

void CheckTable(const PiggyBankConfig& table) {
  // In a pair, `kAscending` means that the least amount lies strictly below the most: 100 300
  // passes and 200 200 does not.
  Field("gemRange", table.gemRange, kNotEmpty, Each(Length(2), kAscending, Each(kNotNegative)));
  Field("surviveMinutes", table.surviveMinutes, kAscending);
  Field("accumulatedGemMultipiler", table.accumulatedGemMultipiler, AsLongAs(table.surviveMinutes),
        Each(kNotNegative));
}

void CheckTable(const RoyalPassConfig& table) {
  // Holds `table` by reference, which is enough because the rule is used only within this call.
  // The inner `Field` puts "collectibles" into the path, as `CheckRewards` does.
  const auto asLongAsFree = [&table](const RewardCollection& track) {
    Field("collectibles", track.collectibles, AsLongAs(table.rewardFree.collectibles));
  };
  Field("numberVideoPerSecond", table.numberVideoPerSecond, kPositive);
  // Only the free track is measured against the save's limit. The other two must be just as long,
  // so the limit reaches them through `asLongAsFree`.
  Field("rewardFree", table.rewardFree, CheckRewards, [](const RewardCollection& track) {
    Require(track.collectibles.size() <= kMaxPassLevels, "has more levels than the save can hold");
  });
  Field("rewardGold", table.rewardGold, CheckRewards, asLongAsFree);
  Field("rewardDiamond", table.rewardDiamond, CheckRewards, asLongAsFree);
}

void CheckTable(const GameplayConfig& table) {
  Field("maxNumberOfActiveAliens", table.maxNumberOfActiveAliens, kPositive);
  // Starts at 1, so a rate of 0 percent is refused.
  Field("expSpawnRate", table.expSpawnRate, Between(1, 100));
  Field("maxNumberOfActiveExps", table.maxNumberOfActiveExps, kPositive);
  Field("maxNumberOfInvisibleExps", table.maxNumberOfInvisibleExps, kPositive);
  Field("numberOfExpToFuse", table.numberOfExpToFuse, kPositive);
  Field("limitedTimeOfferCooldownBySeconds", table.limitedTimeOfferCooldownBySeconds, kPositive);
}

// The list may be empty, but an id in it may not.
void CheckTable(const TestDevice& table) { Field("ids", table.ids, Each(kNotEmpty)); }

void CheckTable(const AdsControllSetting& table) {
  Field("interstitialStartChapter", table.interstitialStartChapter, kNotEmpty);
  // The values have no lower bound because -1 is a valid entry here.
  Field("adsCooldown", table.adsCooldown, AsLongAs(table.interstitialStartChapter));
}

void CheckTable(const AdsSettings& table) {
  // No least length is asked, since the defaults of `AdsSetting` serve a placement without a row.
  Field("adsSettings", table.adsSettings,
        Each([](const AdsSetting& row) { Field("adsName", row.adsName, kNotEmpty); }));
}

}  // namespace quarnix
