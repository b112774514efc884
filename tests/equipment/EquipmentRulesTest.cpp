/*
 * Checks the rules by which equipment is upgraded, refunded, merged, sorted and marked, working on
 * the save without opening a screen. Items go into the bag, a rule class runs over that same
 * collection, and the test reads the items, the refund or the red dot conditions afterwards.
 * Materials are mere counters in the save; for an evolution they are turned into item instances
 * that can serve as ingredients. Items are shared pointers, so a test can tell whether the very
 * same item was kept.
 */
#include <gtest/gtest.h>

#include "data/reward/Collectible.h"
#include "equipment/ItemOrder.h"
#include "equipment/merge/MergeEquipmentAvailableChecker.h"
#include "equipment/merge/MergeRules.h"
#include "equipment/upgrade/EquipmentDowngradeController.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

using Type = EquipmentType;

class EquipmentRulesTest : public CombatTest {
 protected:
  static EquipmentCollection& Owned() { return Save().equipments; }

  // The bag holds the same object that is returned, so a test may change its tier or level later
  // and the rules will see it.
  static std::shared_ptr<Equipment> Gain(Type type, int tier, int level = 1) {
    auto item = std::make_shared<Equipment>(type, level, tier);
    item->Store();
    return item;
  }

  // Passes repeat until one merges nothing, since what a pass makes can be an ingredient in the
  // next: 27 items of tier 1 become 9, then 3, then 1 of tier 4.
  static EquipmentList MergeEverything() {
    EquipmentList candidates = OwnedItems(), results;
    while (MergePass(candidates, results) > 0) continue;
    return results;
  }
};

TEST_F(EquipmentRulesTest, AnUpgradeNeedsCoinsBlueprintsAndRoomToGrow) {
  const int cap = DataFactory().GetEquipmentMaxLevel(1);
  // A level costs 1000 coins times the current level and a third of it in blueprints, rounded up:
  // level 4 needs 4000 and 2, level 500 needs 500,000 and 167. In these rows an "enough" flag is
  // set when one resource suffices and the other falls short. Both stay false when the upgrade is
  // possible, and also at the level cap however much is owned.
  const struct {
    int tier, level, coins, blueprints;
    bool upgradable, enoughCoin, enoughPiece;
  } cases[] = {
      {1, 3, 3000, 1, true, false, false},         {1, 4, 4000, 1, false, true, false},
      {1, 4, 3999, 2, false, false, true},         {1, cap, 999'999, 99, false, false, false},
      {11, 500, 500'000, 167, true, false, false},
  };
  const auto item = Gain(Type::MarsBelt, 1);
  const EquipmentUpgradableChecker& checker = *GameInstance().equipmentUpgradableChecker;
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "level " << row.level << " with " << row.coins);
    item->tier = row.tier;
    item->level = row.level;
    DataController().SetCoin(row.coins);
    Owned().Blueprint(EquipmentCategory::Belt).amount = row.blueprints;
    // Has the red dot follow the values just written; without it the condition would still be that
    // of the row before.
    Events().OnUpdateCollectible();

    EXPECT_EQ(checker.CheckUpgradable(*item), row.upgradable);
    EXPECT_EQ(Save().redDotNotificationData.GetCondition(ConditionType::UpgradableEquipment), row.upgradable);
    EXPECT_EQ(checker.CheckUpgradableCondition(*item).enoughCoin, row.enoughCoin);
    EXPECT_EQ(checker.CheckUpgradableCondition(*item).enoughPiece, row.enoughPiece);
  }
}

// The refund sums the costs of the levels climbed: level 5 returns 1 + 1 + 1 + 2 = 5 blueprints
// and 1000 + 2000 + 3000 + 4000 = 10,000 coins. The list has three entries even at level 1, where
// these two amounts are zero.
TEST_F(EquipmentRulesTest, ALevelResetReturnsWhatTheLevelsCost) {
  for (const auto& [level, blueprints, coins] :
       {std::tuple{1, 0, 0}, {2, 1, 1000}, {5, 5, 10'000}, {10, 18, 45'000}}) {
    const RewardList refund =
        GameInstance().equipmentDowngradeController->GetLevelupPayment({Type::MarsSuit, level, 3});
    ASSERT_EQ(refund.size(), 3u);
    EXPECT_EQ(refund[1]->Amount(), blueprints);
    EXPECT_EQ(refund[2]->Amount(), coins);
  }
}

TEST_F(EquipmentRulesTest, ATierResetReturnsTheMaterialsThatEvolvingUsed) {
  constexpr int kStock = 20;
  for (const auto& [base, top] : {std::pair{4, 6}, {7, 10}}) {
    // A reference to the counter in the save, which shrinks as evolutions use it up. The stock
    // less what is left is therefore the total used since the base tier, and the refund must match
    // that total after each step.
    int& stock = Owned().Material(EquipmentCategory::Armor, base).amount = kStock;
    for (auto item = Gain(Type::MarsSuit, base); item->tier < top;) {
      // The materials are of the base tier at each step, also when the item itself has already
      // climbed above it.
      const auto units = Owned().GetListOfMaterialInstances(item->category, base, kStock);
      const EquipmentList ingredients =
          Recipe(*item).FindIngredients(EquipmentList(units.begin(), units.end()));
      ASSERT_FALSE(ingredients.empty());
      item = Evolve(item, ingredients);

      const RewardList refund = GameInstance().equipmentDowngradeController->GetUpgradeTierPayment(*item);
      EXPECT_EQ(refund.at(1)->ID(), IReward::kMaterialID);
      EXPECT_EQ(refund.at(1)->Amount(), kStock - stock) << "tier " << item->tier;
    }
  }
}

// A save of an older version may hold more items than play now adds: what a merge or an evolution makes takes
// the place of the items that it used, and is kept.
TEST_F(EquipmentRulesTest, AMergeOrAnEvolutionInABagPastTheMostKeepsWhatItMakes) {
  // Writes to the collection directly, which lets the bag grow past its limit.
  const auto inBag = [](Type type, int tier) {
    Owned().collection.push_back(std::make_shared<Equipment>(type, 1, tier));
    return Owned().collection.back();
  };
  for (std::size_t i = 0; i < EquipmentCollection::kMostItems; ++i) inBag(Type::StargateBoots, kGodTier);

  EquipmentList candidates{inBag(Type::MarsBoots, 1), inBag(Type::MarsBoots, 1), inBag(Type::MarsBoots, 1)},
      results;
  ASSERT_EQ(MergePass(candidates, results), 1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(Owned().collection.back(), results.front());

  Owned().Material(EquipmentCategory::Armor, 4).amount = 5;
  const auto item = inBag(Type::MarsSuit, 4);
  const auto units = Owned().GetListOfMaterialInstances(item->category, 4, 5);
  const EquipmentList ingredients = Recipe(*item).FindIngredients(EquipmentList(units.begin(), units.end()));
  ASSERT_FALSE(ingredients.empty());
  EXPECT_EQ(Owned().collection.back(), Evolve(item, ingredients));
  // Three boots became one, and the suit was evolved from materials alone, so two items remain on
  // top of the full bag.
  EXPECT_EQ(Owned().collection.size(), EquipmentCollection::kMostItems + 2);
}

// Equal tiers do not keep the order in which they were gained: d comes before b, yet a before c.
// Another sorting algorithm, even a stable one, could change what this pins.
TEST_F(EquipmentRulesTest, SortingLeavesEqualsWhereTheExchangesPutThem) {
  const auto a = Gain(Type::MarsBelt, 1), b = Gain(Type::MarsBelt, 2), c = Gain(Type::MarsBelt, 1),
             d = Gain(Type::MarsBelt, 2);
  OrderItems(Owned().collection, SortType::SortByTier);
  EXPECT_EQ(Owned().collection, (EquipmentList{d, b, a, c}));

  const auto legend = Gain(Type::MarsBelt, 7), trained = Gain(Type::MarsBelt, 1, 3),
             god = Gain(Type::MarsBelt, 11);
  // Level alone does not decide: the God item leads although its level is 1, while the Legend item
  // of level 1 comes after the one of level 3.
  EquipmentList items{legend, trained, god};
  OrderItems(items, SortType::SortByLevel);
  EXPECT_EQ(items, (EquipmentList{god, trained, legend}));
}

TEST_F(EquipmentRulesTest, MergingAllClimbsToEpicWithTheBestItemAndTakesItOff) {
  const auto best = std::make_shared<Equipment>(Type::MarsBoots, 9, 1);
  best->isEquip = true;
  Owned().equiping.push_back(best);
  // With the worn one these are 27, or three to the third, just enough for a single Epic item.
  for (int i = 1; i < 27; ++i) Gain(Type::MarsBoots, 1);
  // Two boots are one short of a merge, and the two Epic belts are already at the tier where
  // merging all stops.
  const EquipmentList untouched{Gain(Type::StargateBoots, 1), Gain(Type::StargateBoots, 1),
                                Gain(Type::MarsBelt, 4), Gain(Type::MarsBelt, 4)};

  EXPECT_EQ(MergeEverything(), EquipmentList{best});
  EXPECT_EQ(best->tier, 4);
  EXPECT_EQ(best->level, 9);
  EXPECT_FALSE(best->isEquip);
  EXPECT_TRUE(Owned().equiping.empty());
  EXPECT_EQ(Owned().collection.size(), untouched.size() + 1);
}

TEST_F(EquipmentRulesTest, MarksLookAtEveryItemAndTheBadgeOnlyAtLaterOnes) {
  // The one possible ingredient lies where the marks find it but the badge's search does not, so
  // the two answers differ until a material is added. It has no ingredient of its own and stays
  // unmarked.
  const auto ingredient = Gain(Type::MarsBelt, 7, 5), main = Gain(Type::StargateBelts, 8);
  MergeEquipmentAvailableChecker checker;
  checker.ResetList(true);
  checker.MarkAllEvolableEquipment();
  EXPECT_FALSE(checker.CheckMergeAvailable());
  EXPECT_TRUE(main->isEvolable);
  EXPECT_FALSE(ingredient->isEvolable);

  Owned().Material(EquipmentCategory::Belt, 7).amount = 1;
  checker.LightBadgeIfAvailable();
  EXPECT_TRUE(Save().redDotNotificationData.GetCondition(ConditionType::MergeAvailable));
}

TEST_F(EquipmentRulesTest, TheBadgeLightsOnlyForAMergeThatTheMergeScreenOffers) {
  const auto lit = [] { return Save().redDotNotificationData.GetCondition(ConditionType::MergeAvailable); };
  // Materials stand in for ingredients, but are never what evolves.
  Owned().Material(EquipmentCategory::Weapon, kEpicTier).amount = 2;
  MergeEquipmentAvailableChecker().LightBadgeIfAvailable();
  EXPECT_FALSE(lit());

  // The two materials that lit nothing by themselves now serve an item that can evolve.
  Gain(Type::StiflingDagger, kEpicTier);
  MergeEquipmentAvailableChecker().LightBadgeIfAvailable();
  EXPECT_TRUE(lit());
}

}  // namespace
}  // namespace quarnix
