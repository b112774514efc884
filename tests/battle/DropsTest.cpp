/*
 * Follows what aliens and item chests leave on the ground, from the spawn through
 * CollectibleController to the pickup by the hero. Most tests patch a config table if they need
 * small limits, start an empty arena, then spawn drops out of the hero's reach and count the
 * active ones. Random drops are tested by repeating them until a limit must show, or by checking a
 * range.
 */
#include "battle/damage/ZonePowers.h"
#include "battle/drops/CollectibleController.h"
#include "data/SDataFactory.h"
#include "skills/controller/SkillController.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

class DropsTest : public RunTest {
 protected:
  static constexpr Vec3 kOutOfReach{8, 0, 0};

  /// An empty arena, without the orbs of the start.
  void Start(SceneType shape = SceneType::Unlimited) {
    SetEmptyTimeline(shape);
    StartRun();
    for (const Ref<SExpItem>& orb : Active<SExpItem>()) orb->Object().SetActive(false);
  }

  static CollectibleController& Drops() { return *Battle().collectibleController; }

  // Nothing has to die: the controller needs only a place and the alien's properties, of which
  // just exp is set here.
  static void KillAliens(int count, float exp, Vec3 place = kOutOfReach) {
    AlienProperties alien;
    alien.exp = exp;
    for (int i = 0; i < count; ++i) Drops().SpawnExpAndGold(place, alien);
  }

  static std::vector<float> OrbValues() {
    std::vector<float> values;
    for (const Ref<SExpItem>& orb : Active<SExpItem>()) values.push_back(orb->exp);
    return values;
  }

  void Collect(const Template<Item>& prefab) {
    // The item appears right on the hero, and the two frames give the pickup time to happen.
    Instantiate(prefab, {.position = Hero().Position()})->Object().SetActive(true);
    Frames(2);
  }
};

TEST_F(DropsTest, AFullFieldFusesNewOrbsWithoutTheBonus) {
  PatchTable("gameplay_config", R"({"maxNumberOfActiveExps":2,"numberOfExpToFuse":3})");
  Start();
  Hero().playerProperties.addtionalExpPercentage = 0.5f;
  KillAliens(4, 0);
  KillAliens(5, 10);
  KillAliens(5, 1);
  // Kills worth 0 leave no orb and take no place. The first two of 10 fill the field at 15 each
  // with the bonus; the next three fuse into a plain 30. Of the five worth 1, three fuse into 3
  // and two are still short of the next fusion.
  EXPECT_EQ(OrbValues(), (std::vector<float>{15, 15, 30, 3}));
}

TEST_F(DropsTest, OrbsThatAreLeftBehindComeBackAsOne) {
  PatchTable("gameplay_config", R"({"maxNumberOfInvisibleExps":4})");
  Start();
  KillAliens(4, 5);
  Frames(2);
  Hero().Object().SetPosition({-60, 0, 0});
  Frames(3);
  // Four orbs of 5 reach the limit of 4 and return as a single 20, placed 5 units from the hero.
  ASSERT_EQ(OrbValues(), std::vector<float>{20});
  EXPECT_NEAR(glm::distance(Flat(Active<SExpItem>()[0]->Position()), Hero().Position()), 5, 0.01);
  EXPECT_EQ(GameInstance().currentNumberOfActiveExps, 1);
}

TEST_F(DropsTest, NearOrbsFlyToTheHeroAndAMagnetBringsTheRest) {
  Start();
  Hero().levelUpHandler.enabled = true;
  KillAliens(1, 3, {1.5f, 0, 0});
  KillAliens(2, 10);
  Wait(1);
  EXPECT_EQ(Run().currentExp, 3);
  Collect(Drops().magnetItemPrefab);
  Wait(1);
  // The near orb gave 3 and the magnet adds the two of 10 that lay out of reach.
  EXPECT_EQ(Run().currentExp, 23);
  EXPECT_EQ(GameInstance().currentNumberOfActiveExps, 0);
}

TEST_F(DropsTest, OrbsThatDropTogetherPartAndThenRest) {
  Start();
  KillAliens(2, 1);
  Wait(1);
  const auto orbs = Active<SExpItem>();
  EXPECT_GT(glm::distance(orbs[0]->Position(), orbs[1]->Position()), 0.3f);
  EXPECT_FALSE(orbs[0]->motion->IsEnabled());
}

TEST_F(DropsTest, AWalledArenaGivesOneSnowflakeUntilTheNextRefreshMinute) {
  PatchTable("ingame_item_config", R"({"refreshMinutes":["0 3"]})");
  Start(SceneType::SquareArea);
  const auto breakChests = [] {
    for (int i = 0; i < 200; ++i) Drops().SpawRandomItem(kOutOfReach);
    // This counts items still lying there, not drops made, so the old snowflake must be switched
    // off below before a new one can be told from it.
    return Active<SSnowFlakeItem>().size();
  };
  ASSERT_EQ(breakChests(), 1u);
  EXPECT_EQ(Active<SHealthItem>().size(), 2u);
  EXPECT_EQ(Active<SMagnetItem>().size(), 2u);

  Active<SSnowFlakeItem>()[0]->Object().SetActive(false);
  Drops().EnableAllItemAvailableIfPossible(2);
  EXPECT_EQ(breakChests(), 0u);
  Drops().EnableAllItemAvailableIfPossible(3);
  EXPECT_EQ(breakChests(), 1u);
}

TEST_F(DropsTest, AnOpenArenaHasNoLimitsAndTheHordeChoosesTheRates) {
  Start();
  for (int i = 0; i < 200; ++i) Drops().SpawRandomItem(kOutOfReach);
  EXPECT_GT(Active<SSnowFlakeItem>().size(), 1u);

  const int threshold = DataFactory().GetRateThresold()[1];
  const auto rows = DataFactory().GetItemRateArray();
  // A threshold belongs to its own row: a horde of exactly that size uses row 1, and one fewer
  // uses row 0. A horde of 0 gets the fixed rates below.
  EXPECT_TRUE(std::ranges::equal(Drops().GetItemRateByNumber(threshold), rows[1]));
  EXPECT_TRUE(std::ranges::equal(Drops().GetItemRateByNumber(threshold - 1), rows[0]));
  EXPECT_TRUE(std::ranges::equal(Drops().GetItemRateByNumber(0), std::array{0, 10, 20, 25, 30, 35, 75, 80}));
}

TEST_F(DropsTest, PickupsPayByTheChapter) {
  StartRun({.chapter = 10});
  Collect(Drops().coinItemPrefab);
  EXPECT_EQ(Run().CollectingCoins(), 10 + 10 * 2);

  Collect(Drops().equipmentBoxItemPrefab);
  const EquipmentList& items = Run().reward.equipments;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->tier, items[2]->tier);

  // More boxes than categories, so that some must share an entry.
  constexpr int kBoxes = 8;
  for (int i = 0; i < kBoxes; ++i) Collect(Drops().blueprintBoxItemPrefab);
  int total = 0;
  for (const auto& blueprint : Run().reward.blueprints) total += blueprint->amount;
  // Boxes of the same category add to one entry, so the list can't outgrow the categories. With 21
  // or 22 blueprints a box, eight boxes total 168 to 176.
  EXPECT_LE(Run().reward.blueprints.size(), kEquipmentCategories.size());
  EXPECT_GE(total, kBoxes * 21);
  EXPECT_LE(total, kBoxes * 22);

  Hero().playerProperties.health = 1;
  Hero().playerProperties.talentRecovery = 10;
  Collect(Drops().healthItemPrefab);
  EXPECT_EQ(Hero().playerProperties.health, 41);
}

TEST_F(DropsTest, TheAmaterasuFireBurnsForSevenSeconds) {
  Start();
  Collect(Drops().amaterasuItemPrefab);
  EXPECT_EQ(ZonePowers::Get().amaterasuField, 40 * DataFactory().GetAlienAddtionalPower(1));
  // The two waits fall on either side of seven seconds, at 6.8 and 7.2.
  Wait(6.8);
  EXPECT_EQ(Active<SAmaterasuFX>().size(), 1u);
  Wait(0.4);
  EXPECT_TRUE(Active<SAmaterasuFX>().empty());
}

TEST_F(DropsTest, ABeginnerIsGivenHealingAfterTwoMinutes) {
  Start();
  // Or the dagger would break item chests.
  Battle().skillController->StopAllSkillCoroutines();
  Wait(5);
  // Health items from the first five seconds are cleared, so the one found later must be the gift.
  // The checks fall at 119 and 121 seconds, around the two-minute mark.
  for (const Ref<SHealthItem>& item : Active<SHealthItem>()) item->Object().SetActive(false);
  Wait(114);
  EXPECT_TRUE(Active<SHealthItem>().empty());
  Wait(2);
  EXPECT_EQ(Active<SHealthItem>().size(), 1u);
}

}  // namespace
}  // namespace quarnix
