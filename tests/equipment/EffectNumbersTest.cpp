/*
 * Dresses the hero through the save, has the stats recomputed and compares the outcome with an
 * expected text. One helper replaces the worn items; another turns the numbers that differ from a
 * bare hero's into a line such as "dmg=10 rate=5 crit=10". A single string comparison thus catches
 * a missing bonus as well as an unexpected one. A table drives both helpers over rarities and
 * tiers, and a last test reads the final damage, health and speed instead, where several items act
 * together.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "equipment/effects/EquipmentEffectHandler.h"
#include "equipment/effects/WeaponEffects.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

using Type = EquipmentType;

class EffectNumbersTest : public CombatTest {
 protected:
  // Puts on items of level 1 in the order given, which a test may rely on to index the worn list.
  // The same hero is dressed again and again within one test, so the effects of the last outfit
  // are cleared first. Equipment and effect data are then loaded before the properties are
  // calculated from them.
  static void Wear(const std::vector<std::pair<Type, int>>& typesAndTiers) {
    EquipmentList& worn = Save().equipments.equiping;
    worn.clear();
    for (const auto& [type, tier] : typesAndTiers) worn.push_back(std::make_shared<Equipment>(type, 1, tier));
    Hero().equipmentEffectHandler->Clear();
    Stats().LoadEquipmentData();
    Stats().LoadEffectData();
    Stats().CalculateProperties();
  }

  /// Every number that differs from that of a hero who wears nothing.
  static std::string Bonuses() {
    std::vector<std::string> words;
    // The type of `bare` follows that of `value`, so a literal 1 converts to the field's own type,
    // and the default is that type's zero. The unary plus promotes a bool to int, which makes a
    // flag print as 1 rather than true.
    const auto note = [&words](std::string_view name, auto value, decltype(value) bare = {}) {
      if (value != bare) words.push_back(fmt::format("{}={}", name, +value));
    };
    const PlayerProperties& hero = Stats();
    note("dmg", hero.percentDamage);
    note("hp", hero.percentHealth);
    note("explode", hero.alienExplosionAfterDie);
    // A multiplier rests at 1, not 0, so that is the value to leave out here.
    note("double", hero.doubleExplosionDamage, 1);
    note("speed", hero.addtionalSpeed);
    note("rate", hero.criticalRate);
    note("crit", hero.criticalPercentage);
    note("aura", hero.auraDamageMultiply);
    note("surge", hero.stargateCooldownDamageMultiply);
    note("heal", hero.stargateRecoveryPowerPercentage);
    note("bullets", hero.immortalWithBullets);
    note("boss", hero.addtionalDamageToBossMultiply);

    const EquipmentEffectHandler& effects = *Hero().equipmentEffectHandler;
    // The first match ends the chain, so this describes one item's effect at a time. For anything
    // but the three weapons the text just records that an effect is present, as "runs".
    if (const auto* dagger = effects.GetEquipmentEffect<StiffingDagger>()) {
      note("power", dagger->daggerAdditionalDamagePercentage);
      note("level", dagger->daggerStartLevel, 1);
      note("split", dagger->splitable);
    } else if (const auto* lasso = effects.GetEquipmentEffect<FlamingLasso>()) {
      note("more", lasso->addtionalNumber);
      note("wide", lasso->addtionalWidth);
      note("drain", lasso->restoreHPWhenAttack);
    } else if (const auto* rifle = effects.GetEquipmentEffect<GunslingerHeavy>()) {
      note("far", rifle->addtionalDuration);
      note("twice", rifle->oneMoreRound);
      note("pierce", rifle->throughEnemies);
    } else if (effects.GetEquipmentEffect<EffectEquipment>()) {
      words.push_back("runs");
    }
    return fmt::format("{}", fmt::join(words, " "));
  }
};

TEST_F(EffectNumbersTest, EachItemGivesItsBonusesByRarity) {
  struct Row {
    Type type;
    /// Good, Better, Epic, Legend and God.
    std::array<std::string_view, 5> bonuses;
  };
  // A row builds up from left to right: StargateGloves give nothing when Good, dmg=10 from Better,
  // rate=5 crit=10 from Epic, crit=50 from Legend and dmg=25 as God. The order of words must match
  // the order of the note calls.
  const Row rows[] = {
      {Type::StiflingDagger,
       {"dmg=10", "dmg=10 power=30", "dmg=10 power=30 level=2", "dmg=25 power=30 level=2",
        "dmg=25 power=30 level=2 split=1"}},
      {Type::FlamingLasso,
       {"dmg=10", "dmg=10 more=1", "dmg=10 more=1 wide=0.5", "dmg=25 more=1 wide=0.5",
        "dmg=25 more=1 wide=0.5 drain=1"}},
      {Type::GunslingerHeavy,
       {"dmg=10", "dmg=10 far=0.3", "dmg=10 far=0.3 twice=1", "dmg=25 far=0.3 twice=1",
        "dmg=25 far=0.3 twice=1 pierce=1"}},
      {Type::AstronautGloves,
       {"", "dmg=10", "dmg=10 explode=1", "dmg=10 explode=1 double=2", "dmg=25 explode=1 double=2"}},
      {Type::AstronautBelt, {"", "dmg=10", "dmg=10 runs", "dmg=10 runs", "dmg=25 runs"}},
      {Type::AstronautHat, {"", "hp=10", "hp=10 runs", "hp=10 runs", "hp=25 runs"}},
      {Type::AstronautShirt, {"", "hp=15", "hp=15 runs", "hp=15 runs", "hp=35 runs"}},
      {Type::AstronautShoes,
       {"", "hp=10", "hp=10 speed=0.2", "hp=10 speed=0.2 runs", "hp=30 speed=0.2 runs"}},
      {Type::StargateGloves,
       {"", "dmg=10", "dmg=10 rate=5 crit=10", "dmg=10 rate=5 crit=50", "dmg=25 rate=5 crit=50"}},
      {Type::StargateBelts,
       {"", "dmg=10", "dmg=10 aura=0.05 runs", "dmg=10 aura=0.1 runs", "dmg=25 aura=0.1 runs"}},
      {Type::StargateHelmet,
       {"", "hp=10", "hp=10 surge=30 runs", "hp=10 surge=50 runs", "hp=25 surge=50 runs"}},
      {Type::StargateSuit, {"", "hp=15", "hp=15 heal=20", "hp=15 heal=20 runs", "hp=35 heal=20 runs"}},
      {Type::StargateBoots, {"", "hp=10", "hp=10 runs", "hp=10 bullets=1 runs", "hp=25 bullets=1 runs"}},
      {Type::MarsGloves, {"", "dmg=10", "dmg=10 boss=0.2", "dmg=10 boss=0.5", "dmg=25 boss=0.5"}},
      {Type::MarsBelt, {"", "dmg=10", "dmg=10 runs", "dmg=10 runs", "dmg=25 runs"}},
      {Type::MarsHelmet, {"", "hp=10", "hp=10 runs", "hp=10 runs", "hp=25 runs"}},
      {Type::MarsSuit, {"", "hp=15", "hp=15 runs", "hp=15 runs", "hp=35 runs"}},
      {Type::MarsBoots, {"", "hp=10", "hp=10 runs", "hp=10 runs", "hp=25 runs"}},
  };
  // Indexed by rarity like the row's texts, so tiers 4, 5 and 6 must all give the Epic text.
  // Legend is tried at 7 and 10.
  const std::vector<int> tiersOfRarity[] = {{2}, {3}, {4, 5, 6}, {7, 10}, {11, 12}};

  for (const Row& row : rows) {
    for (size_t rarity = 0; rarity < row.bonuses.size(); ++rarity) {
      for (const int tier : tiersOfRarity[rarity]) {
        Wear({{row.type, tier}});
        EXPECT_EQ(Bonuses(), row.bonuses[rarity]) << "item " << ToInt(row.type) << " at tier " << tier;
      }
    }
    // Tier 1 lies below the first column, and there even a weapon gives no bonus.
    Wear({{row.type, 1}});
    EXPECT_EQ(Bonuses(), "") << "item " << ToInt(row.type);
  }
}

// Percentages are summed before they multiply: two items of 10 give 1.2, not 1.1 * 1.1 = 1.21.
// Power is added to the bare value first, so it is scaled as well. The God shoes bring 30 percent
// of health and 0.2 of speed.
TEST_F(EffectNumbersTest, PowersAndPercentagesOfSeveralItemsAddUp) {
  // Read before anything is put on, as these are the bare values that the sums start from.
  const float damage = Stats().damage, health = Stats().health, speed = Stats().speed;
  Wear({{Type::StargateGloves, 4}, {Type::StargateBelts, 4}, {Type::AstronautShoes, 11}});
  const EquipmentList& worn = Save().equipments.equiping;

  EXPECT_FLOAT_EQ(Stats().damage, (damage + worn[0]->GetPower() + worn[1]->GetPower()) * 1.2f);
  EXPECT_FLOAT_EQ(Stats().maxHealth, (health + worn[2]->GetPower()) * 1.3f);
  EXPECT_FLOAT_EQ(Stats().speed, speed * 1.2f);
}

}  // namespace
}  // namespace quarnix
