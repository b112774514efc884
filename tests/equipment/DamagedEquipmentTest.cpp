/*
 * Launches the game on saves whose equipment tiers, levels and material counts are far out of
 * range, and checks what is left of them after loading. LaunchOn writes such a save and restarts,
 * and Owned and the lookups in the tests then read the loaded data. Numbers are pulled back to the
 * nearest bound while the item itself stays. The last test reads the same kind of JSON without
 * launching anything.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "core/Utils.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "equipment/ItemOrder.h"
#include "equipment/upgrade/EquipmentDowngradeController.h"
#include "equipment/upgrade/UpgradePrice.h"
#include "support/DataTest.h"

namespace quarnix {
namespace {

using Category = EquipmentCategory;

// An amount that the tests look for after loading, to show that the save was read and not replaced
// by a fresh one.
constexpr int kCoins = 777;

class DamagedEquipmentTest : public DataTest {
 protected:
  /// A save of a few coins and what the JSON adds.
  void LaunchOn(std::string_view json) {
    // The braces are doubled for fmt, but json goes in as an argument and needs no doubling of its
    // own here.
    const std::string save = fmt::format(R"({{"collectibles":[{{"id":1,"amount":{}}}],{}}})", kCoins, json);
    // The file must be in place, encoded with the key from the settings, before the restart that
    // loads it.
    memory.files["data.dat"] = Utils::XOROperator(save, settings.saveKey);
    Restart();
  }

  static EquipmentCollection& Owned() { return Save().equipments; }
};

TEST_F(DamagedEquipmentTest, LevelsAndTiersComeBackWithinBoundsWhereverAnItemIsKept) {
  const int epicCap = DataFactory().GetEquipmentMaxLevel(kEpicTier);
  const int legendCap = DataFactory().GetEquipmentMaxLevel(kLegendTier);
  // A tier is kept between 1 and kGodTier and a level between 1 and kHighestLevel, each on its
  // own. The tier's cap does not cut the level: a legend item 15 levels above its cap keeps them
  // all.
  const struct {
    const char* what;
    int tier, level;
    int keptTier, keptLevel;
  } cases[] = {
      {"a huge level", 1, INT_MAX, 1, Equipment::kHighestLevel},
      {"a negative level", 4, -5, 4, 1},
      {"a level past its tier's cap, which a remote table may raise", kLegendTier, legendCap + 15,
       kLegendTier, legendCap + 15},
      {"a huge level of a tier without a cap", kGodTier, INT_MAX, kGodTier, Equipment::kHighestLevel},
      {"a huge tier", INT_MAX, 3, kGodTier, 3},
      {"a negative tier", -3, 5, 1, 5},
      {"a tier past the table", 100, 82, kGodTier, 82},
      {"the tier past the last", kGodTier + 1, epicCap + 1, kGodTier, epicCap + 1},
      {"the lowest of all", INT_MIN, INT_MIN, 1, 1},
  };
  // Each json is a format string that takes the tier and then the level, hence its doubled braces.
  const struct {
    const char* where;
    const char* json;
    // The lambdas return std::cref because a plain dereference would return a copy, and the
    // reference made from it would dangle.
    std::function<const Equipment&()> item;
  } places[] = {
      {"worn", R"("equipments":{{"equiping":[{{"type":1000,"tier":{},"level":{},"isEquip":true}}]}})",
       [] { return std::cref(*Owned().equiping.at(0)); }},
      {"in the bag",
       R"("equipments":{{"collection":[{{"type":2001}},{{"type":2006,"tier":{},"level":{}}}]}})",
       [] { return std::cref(*Owned().collection.at(1)); }},
      {"won in the saved run",
       R"("gameStateData":{{"reward":{{"equipments":[{{"type":3002,"tier":{},"level":{}}}]}}}})",
       [] { return std::cref(*Save().gameStateData->reward.equipments.at(0)); }},
      {"offered by the daily shop",
       R"("shopData":{{"dailyEquipmentDatas":[{{"equipment":{{"type":4003,"tier":{},"level":{}}}}}]}})",
       [] { return std::cref(*Save().shopData.dailyEquipmentDatas.at(0).equipment); }},
  };
  for (const auto& place : places) {
    for (const auto& row : cases) {
      SCOPED_TRACE(testing::Message() << row.what << ", " << place.where);
      // The format string is picked while the test runs, so fmt::runtime is needed to skip the
      // check at compile time.
      LaunchOn(fmt::format(fmt::runtime(place.json), row.tier, row.level));
      EXPECT_EQ(DataController().Coin(), kCoins);
      const Equipment& item = place.item();
      EXPECT_EQ(item.tier, row.keptTier);
      EXPECT_EQ(item.level, row.keptLevel);

      // What the levels cost and give stays a sound number.
      EXPECT_GT(UpgradePrice::At(item.level).coins, 0);
      EXPECT_GE(EquipmentDowngradeController::GetCoinPaymentUpToLevel(item.level), 0);
      EXPECT_GE(EquipmentDowngradeController::GetBlueprintPaymentUpToLevel(item.level), 0);
      EXPECT_TRUE(std::isfinite(item.GetPower()));
      // float(INT_MAX) rounds up to 2147483648, so a power strictly below it still fits an int.
      EXPECT_LT(item.GetPower(), float(INT_MAX));
    }
  }
}

TEST_F(DamagedEquipmentTest, OrdersHoldForTheExtremesThatAreLeft) {
  LaunchOn(
      R"("equipments":{"collection":[{"type":1000,"tier":-5},{"type":1000,"tier":2147483647,"level":2147483647},
      {"type":1000,"tier":3,"level":2147483647},{"type":1000,"tier":2}]})");
  EquipmentList& bag = Owned().collection;
  // Taken before sorting, which moves the items about. The names follow the tiers after loading,
  // where -5 has become 1.
  const auto god = bag[1], third = bag[2], second = bag[3], first = bag[0];
  OrderItems(bag, SortType::SortByTier);
  EXPECT_EQ(bag, (EquipmentList{god, third, second, first}));
  OrderItems(bag, SortType::SortByLevel);
  // God and third were both cut to the highest level, and in this tie the higher tier comes first.
  EXPECT_EQ(bag, (EquipmentList{god, third, second, first}));
}

TEST_F(DamagedEquipmentTest, MaterialCountsAreKeptBySizeAndOnlyTheirDebtsGo) {
  const struct {
    const char* what;
    int saved, kept;
  } cases[] = {
      {"a billion", 1'000'000'000, 1'000'000'000},
      {"the most an int holds", INT_MAX, kMostBalance},
      {"a negative count", -5, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    std::string counters;
    // All twelve counters get the same amount, so the lookups below must find row.kept whichever
    // counter they read.
    for (int i = 0; i < 12; ++i) counters += fmt::format("{}{{\"amount\":{}}}", i ? "," : "", row.saved);
    LaunchOn(fmt::format(R"("equipments":{{"materials":[{}]}})", counters));
    EXPECT_EQ(DataController().Coin(), kCoins);
    for (const auto& counter : Owned().Materials()) EXPECT_EQ(counter->amount, row.kept);
    EXPECT_EQ(Owned().CountMaterials(Category::Shoes, kLegendTier), row.kept);
    // The list holds no more than the two asked for, even out of a billion, and is empty when the
    // count was negative.
    EXPECT_EQ(Owned().GetListOfMaterialInstances(Category::Shoes, kLegendTier, 2).size(),
              std::min(row.kept, 2));

    // Storing more stops at the most that a balance holds.
    EquipmentMaterial(Category::Belt, kEpicTier, INT_MAX).Store();
    // Added to the billion already there, INT_MAX would overflow a plain int sum.
    EXPECT_EQ(Owned().CountMaterials(Category::Belt, kEpicTier), kMostBalance);
  }
}

// The save fuzzer and the tools read saves with no game running.
TEST(DamagedEquipmentReadAlone, StaysWithinTheHighestTierAndLevel) {
  GameData data({}, LocalTime{});
  // The JSON goes straight to the reader, without encoding or a launch, so the bounds must hold in
  // the reading itself.
  ReadSave(R"({"equipments":{"collection":[{"type":1000,"tier":2147483647,"level":2147483647}]}})", data);
  // Stops the test here if the item was dropped, as the next lines index it.
  ASSERT_EQ(data.equipments.collection.size(), 1u);
  EXPECT_EQ(data.equipments.collection[0]->tier, kGodTier);
  EXPECT_EQ(data.equipments.collection[0]->level, Equipment::kHighestLevel);
}

}  // namespace
}  // namespace quarnix
