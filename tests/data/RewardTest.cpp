/*
 * Builds rewards, equipment and icons against the running game of the fixture and reads the
 * outcome back from the save, the data controller or the icon managers. A reward passes through
 * the resolver or is stored item by item, and both ways end in the same save. Items are held by
 * shared pointer, so several checks depend on which object is in a list and not only on its
 * values. Tests that replace a table restart the game before they read it.
 */
#include <gmock/gmock.h>

#include "battle/drops/RunRewards.h"
#include "data/icons/IconManager.h"
#include "support/DataTest.h"

namespace quarnix {
namespace {

using testing::ElementsAre;
using enum EquipmentCategory;

class RewardTest : public DataTest {
 protected:
  static void Grant(const Reward& reward) {
    GameInstance().collectibleRewardResolver->ResolveRewards(reward.ToDisplayableRewards());
  }

  // Each call makes a new object, so two belts with equal values are still different items to the
  // lists that hold them.
  static std::shared_ptr<Equipment> NewBelt(int level = 1, int tier = 1) {
    return std::make_shared<Equipment>(EquipmentType::MarsBelt, level, tier);
  }
};

TEST_F(RewardTest, EachKindOfRewardIsStoredInItsOwnPlace) {
  DataController().SetCoin(10);
  const Reward reward{{{CollectibleType::Coin, 5}, {CollectibleType::DailyQuestTotalScore, 3}},
                      {NewBelt()},
                      {std::make_shared<EquipmentBlueprint>(Helmet, 7),
                       std::make_shared<EquipmentMaterial>(Armor, kLegendTier, 2)}};
  // The ids follow the order in which the reward lists its parts: Coin 1, the quest score 18, then
  // the belt, the blueprint and the material.
  std::vector<int> ids;
  for (const auto& entry : reward.ToDisplayableRewards()) ids.push_back(entry->ID());
  EXPECT_THAT(ids, ElementsAre(1, 18, 100, 200, 300));

  Grant(reward);
  EXPECT_EQ(DataController().Coin(), 15);
  EXPECT_EQ(DataController().GetCollectibleById(18).amount, 3);
  // The vectors compare pointers: the bag must hold the very belt that was granted, not a copy
  // with the same values.
  EXPECT_EQ(Save().equipments.collection, reward.equipments);
  EXPECT_EQ(Save().equipments.blueprints[3]->amount, 7);
  EXPECT_EQ(Save().equipments.Materials()[10]->amount, 2);
}

TEST_F(RewardTest, ABalanceNeverWrapsRound) {
  // One coin of room and a gain of 5: the balance stops at kMostBalance and the other 4 are
  // dropped.
  DataController().SetCoin(kMostBalance - 1);
  Collectible(CollectibleType::Coin, 5).Store();
  EXPECT_EQ(DataController().Coin(), kMostBalance);

  // So does a run's, as it gathers coins.
  DataController().GetGameStateData()->SetCollectingCoins(kMostBalance - 1);
  AddRunCoins(5);
  EXPECT_EQ(DataController().GetGameStateData()->CollectingCoins(), kMostBalance);
}

TEST_F(RewardTest, ACloneSharesNothing) {
  const Reward reward{{}, {NewBelt(3, 2)}, {std::make_shared<EquipmentBlueprint>(Shoes, 4)}};
  const Reward clone = reward.Clone();
  // The clone is const, but its pointers lead to items that can change. If Clone copied only the
  // pointers, the original belt would show level 4 as well.
  ++clone.equipments.at(0)->level;
  ++clone.blueprints.at(0)->amount;
  EXPECT_EQ(clone.equipments[0]->level, 4);
  EXPECT_EQ(reward.equipments[0]->level, 3);
  EXPECT_EQ(reward.blueprints[0]->amount, 4);
}

TEST_F(RewardTest, RemovingTakesThatVeryItemOrOneMaterial) {
  EquipmentCollection& owned = Save().equipments;
  const auto twin = NewBelt();
  owned.equiping = {NewBelt()};
  owned.collection = {twin, NewBelt()};
  // The twin has equal values and stands first, so a removal that compared values would take it
  // instead.
  owned.collection[1]->Remove();
  owned.equiping[0]->Remove();
  // This belt is in no list, and removing it must leave the lists as they are.
  NewBelt()->Remove();
  EXPECT_TRUE(owned.equiping.empty());
  EXPECT_THAT(owned.collection, ElementsAre(twin));

  EquipmentMaterial three(Weapon, kEpicTier, 3);
  three.Store();
  three.Remove();
  // The last argument is a ceiling: 3 are asked for, but 2 are left after one was removed, each
  // given as an instance of its own.
  const auto units = owned.GetListOfMaterialInstances(Weapon, kEpicTier, 3);
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]->index, -1);
  EXPECT_EQ(owned.GetListOfMaterialInstances(Weapon, kEpicTier, 1).size(), 1u);
  EXPECT_TRUE(owned.GetListOfMaterialInstances(Weapon, 5, 3).empty());
}

TEST_F(RewardTest, ATierDecidesRarityAndLooks) {
  // The sub-tier counts from the first tier of a rarity: Epic starts at 4, so 6 gives 2, and
  // Legend starts at 7, so 10 gives 3. Tier 0 is named God yet has the looks of the lowest tier.
  const struct {
    int tier;
    const char* rarity;
    int subTier, pack, background, badge;
  } cases[] = {{1, "Normal", 0, 1, 0, 0}, {3, "Better", 0, 1, 2, 2}, {4, "Epic", 0, 2, 3, 3},
               {6, "Epic", 2, 2, 4, 3},   {7, "Legend", 0, 2, 5, 4}, {10, "Legend", 3, 2, 6, 4},
               {12, "God", 0, 3, 7, 5},   {0, "God", 0, 1, 0, 0}};
  const EquipmentIconManager& icons = *GameInstance().equipmentIconManager;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.tier);
    const auto item = NewBelt(1, row.tier);
    EXPECT_EQ(Equipment::GetEquipmentRarity(row.tier), row.rarity);
    EXPECT_EQ(item->GetSubTier(), row.subTier);
    EXPECT_EQ(item->GetIcon().Name(), "items/mars_belt_" + std::to_string(row.pack));
    EXPECT_EQ(item->GetBackground(), icons.bgEquipment.at(row.background));
    EXPECT_EQ(item->GetBackgroundCategory(), icons.bgCategory.at(row.badge));
  }
}

TEST_F(RewardTest, PowerGrowsWithEachLevelAboveTheFirst) {
  std::string rows = R"({"basePower":[1,100],"upgradePower":[1,12]})";
  // Five rows of zeros fill up the other categories, so power read from any row but the first
  // would not give the expected sum.
  for (int more = 0; more < 5; ++more) rows += R"(,{"basePower":[0],"upgradePower":[0]})";
  SetTable("equipment_config", R"({"maxLevel":[10],"powerConfig":[)" + rows + "]}");
  Restart();
  // Tier 2 picks the second entry of each list: 100 + (5 - 1) * 12 = 148.
  EXPECT_EQ(Equipment(EquipmentType::FlamingLasso, 5, 2).GetPower(), 148);
}

TEST_F(RewardTest, TheCatalogFollowsTheOrderOfTheTables) {
  const IconManager& icons = *GameInstance().iconManager;
  EXPECT_EQ(icons.GetCollectibleIcon(CollectibleType::RemoveAds).Name(), "collectibles/remove_ads");
  EXPECT_EQ(icons.GetSkillIcon(SkillType::Damage).Name(), "skills/damage");
  EXPECT_EQ(icons.GetEvolutionSkillIcon(SkillType::ShotGun).Name(), "skills/shot_gun_evolved");
  EXPECT_EQ(icons.GetTalentSpecialLockedIcon(TalentSpecialType::BulletSize).Name(),
            "talents/bullet_size_locked");
  EXPECT_EQ(std::ssize(icons.chapterIcons), DataFactory().GetChapterNumber());
}

}  // namespace
}  // namespace quarnix
