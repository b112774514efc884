/*
 * Measures in play what active skills deal, and checks what the skill tables and cards state. A
 * rate comes from granting one skill before a standing crowd, with a new start for each
 * measurement. The card, passive and partner tests play nothing and read only the data factory.
 */
#include <map>

#include "support/SkillTest.h"

namespace quarnix {
namespace {

class SkillTableTest : public SkillTest {
 protected:
  // Starts over on each call, so that the rates of two skills, or of two levels, are taken under
  // the same conditions. The long wait averages over many cooldowns: 2400 damage in the 20 seconds
  // is a rate of 120.
  float DamagePerSecond(SkillType type, int level) {
    constexpr float kSeconds = 20;
    StartOver();
    const auto crowd = StandingCrowd(120);
    Grant(type, level);
    Wait(kSeconds);
    return DamageTo(crowd) / kSeconds;
  }
};

TEST_F(SkillTableTest, AtTheTopLevelEverySkillIsWithinAFactorOfThreeOfTheMedianAndEvolvingMakesItStronger) {
  std::map<SkillType, float> rates;
  std::vector<float> sorted;
  for (const SkillType type : kSkillTypes) {
    if (IsActiveSkill(type)) sorted.push_back(rates[type] = DamagePerSecond(type, kMaxSkillLevel));
  }
  std::ranges::sort(sorted);
  // With an even number of skills this is the upper of the two middle rates: of 8, the fifth
  // smallest.
  const float median = sorted[sorted.size() / 2];
  for (const auto& [type, rate] : rates) {
    RecordProperty(std::string(NameOf(type)), int(rate));
    EXPECT_GT(rate, median / 3) << NameOf(type);
    EXPECT_LT(rate, median * 3) << NameOf(type);
    // One level past the maximum is the evolved skill. At a rate of 100 it has to deal more than
    // 125.
    EXPECT_GT(DamagePerSecond(type, kMaxSkillLevel + 1), rate * 1.25f) << NameOf(type);
  }
}

TEST_F(SkillTableTest, ACardStatesTheDamageAndCooldownThatItsLevelChanges) {
  const SDataFactory& tables = DataFactory();
  for (const SkillType type : kSkillTypes) {
    for (int level = 1; IsActiveSkill(type) && level <= kMaxSkillLevel; ++level) {
      const std::string card = tables.GetSkillDescription(type, level);
      SCOPED_TRACE(fmt::format("{} at level {}: {}", NameOf(type), level, card));
      // The card of a level tells what the next one brings. Powers of 100 and then 120 give a gain
      // of 0.2, stated as "Damage +20%"; equal powers must leave the word out.
      const float gain = tables.GetSkillPower(type, level + 1) / tables.GetSkillPower(type, level) - 1;
      const float cut = tables.GetCoolDownTime(type, level) - tables.GetCoolDownTime(type, level + 1);
      const auto says = [&card](std::string_view text) { return card.find(text) != std::string::npos; };
      EXPECT_TRUE(gain == 0 ? !says("Damage") : says(fmt::format("Damage +{:.0f}%", gain * 100)));
      EXPECT_TRUE(cut == 0 ? !says("Cooldown") : says(fmt::format("Cooldown -{:.2g} s", cut)));
    }
  }
}

TEST_F(SkillTableTest, APassiveCardStatesItsPercentageWhichRisesWithEveryLevel) {
  const SDataFactory& tables = DataFactory();
  for (const SkillType type : kSkillTypes) {
    for (int level = 1; !IsActiveSkill(type) && level <= kMaxSkillLevel; ++level) {
      // The card is asked for with the level held before the step, so the first one is that of
      // level 0.
      const std::string card = tables.GetSkillDescription(type, level - 1);
      const float percentage = tables.GetSkillPower(type, level);
      EXPECT_NE(card.find(fmt::format("{}%", percentage)), std::string::npos) << card;
      // A bonus gives only the percentage of the level that it lands on, which has to be worth its price.
      EXPECT_TRUE(level == 1 || percentage > tables.GetSkillPower(type, level - 1)) << card;
    }
  }
}

TEST_F(SkillTableTest, EverySkillThatCanEvolveHasAPartner) {
  for (const SkillType type : kSkillTypes) {
    if (!IsActiveSkill(type) || type == SkillType::BlackDrone) continue;
    EXPECT_NE(DataFactory().GetEvolutionRelateSkill(type), SkillType::None) << NameOf(type);
    EXPECT_LE(DataFactory().GetRelateSkillRequiredLevel(type), kMaxSkillLevel) << NameOf(type);
  }
}

}  // namespace
}  // namespace quarnix
