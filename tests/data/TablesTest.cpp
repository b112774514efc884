/*
 * Feeds small JSON tables to the game and checks how they are refused, applied and looked up. A
 * table comes in by one of three ways: straight into the tables, as a shipped text that is read at
 * a restart, or as a remote text that is laid over the shipped ones while the game runs. The way
 * decides what a bad table does: it throws, stops the start, or is ignored with a message. The
 * later tests use tables with easily told values, so that each result points to the row and entry
 * it came from.
 */
#include "data/config/Tables.h"

#include <gmock/gmock.h>

#include <set>

#include "data/json/DataError.h"
#include "engine/storage/TextResources.h"
#include "support/DataTest.h"

namespace quarnix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A complete player table that passes the checks. Its speed of 0.5 tells whether it was applied,
// so the shipped speed must be another.
constexpr const char* kSlowPlayer =
    R"({"baseHealth":1,"baseDamage":1,"baseSpeed":0.5,"levelExperience":[1]})";

class TablesTest : public DataTest {
 protected:
  /// The shipped texts serve the keys that `remote` lacks.
  static void Arrive(const FilesByName& remote) {
    DataFactory().LoadRemoteConfig([&](std::string_view key) {
      return remote.contains(key) ? remote.find(key)->second : App().GetTextResources().Load(key);
    });
  }
};

TEST_F(TablesTest, ABadTableIsRefusedWithItsNameAndField) {
  // Each message is matched as a part of the whole, and gives the path to the entry before the
  // reason. Two spaces in "1  2" leave an empty part between them, which is why the text quoted
  // there is empty. In "1 5 99" the third number is the special type, and 99 is above 18.
  const struct {
    std::string table, json, message;
  } cases[] = {
      {"player_config", "{", "player_config: "},
      {"player_config", R"({"baseHealth":"a lot"})", "player_config.baseHealth: is not a number"},
      {"player_config", R"({"baseHealth":1,"baseDamage":1,"baseSpeed":1,"levelExperience":[5,0]})",
       "levelExperience[1]: must be above 0"},
      {"chapter_config", R"({"chapterConfigs":[{"timeLine":[0,1.5]}]})",
       "[0].timeLine[1]: is not an integer"},
      {"chapter_config", R"({"chapterConfigs":[{"timeLine":[0,9,9]}]})", "[0].timeLine: must ascend"},
      {"chapter_config", R"({"chapterConfigs":[{"timeLine":[0,9],"delay":[1]}]})",
       "delay: must have 2 entries"},
      // A run's record could not hold more, and would be cut when it is read again.
      {"chapter_config", R"({"chapterConfigs":[{"timeLine":[0,86401]}]})",
       "[0].timeLine[1]: must be from 0 to 86400"},
      {"chapter_config", R"({"chapterConfigs":[{"timeLine":[0,9],"delay":[1,1],"numberOfAliens":[1,1001]}]})",
       "[0].numberOfAliens[1]: must be from 0 to 1000"},
      {"chapter_config", R"({"chapterConfigs":[)" + Repeated("{}", 10'001) + "]}",
       "chapterConfigs: must have 10000 entries or fewer"},
      {"chapter_config", R"({"chapterConfigs":[{"events":["1  2"]}]})", R"(events[0]: "" is not an integer)"},
      {"ingame_item_config", R"({"ratesByAmount":["10 20"]})", "ratesByAmount[0]: is not an amount"},
      {"talent_config", R"({"talentCollection":["1 5 99"]})", "special type: must be from 1 to 18"},
      {"chest_shop_config", R"({"chestRate":[{"tier":[1],"rate":[90]}]})", "rate: must add up to 100"},
      {"shop_config", R"({"coinPacks":[{"id":0,"amount":1}]})", "coinPacks[0].id: must be from 1 to 19"},
  };
  for (const auto& row : cases) {
    // The matcher calls this itself to catch the exception, so the call is wrapped and not made
    // here.
    const auto read = [&row] { Tables().Replace(row.table, row.json); };
    EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(row.message)));
  }
}

TEST_F(TablesTest, ABadShippedTableStopsTheStart) {
  SetTable("boss_config", "{}");
  // The restart throws, unlike a remote table with the same kind of mistake, since there is no
  // older table to fall back on.
  EXPECT_THAT([this] { Restart(); }, ThrowsMessage<FatalError>(HasSubstr("boss_config.bossHealthMultiple")));
}

TEST_F(TablesTest, ABadRemoteTableIsIgnoredAndTheOthersApply) {
  // Read before the remote tables arrive, to show that the refused one has changed nothing.
  const int health = DataFactory().GetAlienHealth(1);
  Arrive({{"alien_config", R"({"health":[1]})"}, {"player_config", kSlowPlayer}});
  EXPECT_EQ(DataFactory().GetAlienHealth(1), health);
  EXPECT_EQ(DataFactory().GetPlayerBaseSpeed(), 0.5f);
  EXPECT_EQ(log.Count("A remote table is ignored"), 1);
}

TEST_F(TablesTest, ATestDeviceKeepsTheShippedTables) {
  // Set before the tables arrive; the id of this very device is what makes the game pass over
  // them.
  settings.remoteConfigTestDeviceIds = {device.id};
  Arrive({{"player_config", kSlowPlayer}});
  EXPECT_NE(DataFactory().GetPlayerBaseSpeed(), 0.5f);
}

TEST_F(TablesTest, TheTimelineIsReadByChapterAndSecond) {
  // The text closes its own object at the end, so it can follow the chapterType of either chapter.
  const std::string steps = R"("timeLine":[5,60,300],"delay":[1,0,2],"numberOfAliens":[1,2,3],
      "monsterTypes":["1000","1000 2001","3002"],"events":["","8 4001","1999"]})";
  Arrive({{"chapter_config",
           R"({"chapterConfigs":[{"chapterType":7,)" + steps + R"(,{"chapterType":-1,)" + steps + "]}"}});
  EXPECT_EQ(DataFactory().GetSceneType(0), SceneType::Unlimited);
  EXPECT_EQ(DataFactory().GetSceneType(99), SceneType::SquareArea);
  // A step lasts from its start until the next one: 59 is still in step 0 and 60 begins step 1.
  // Second 0 lies before the first start, 5, and also gets step 0, and 999 stays in the last.
  for (const auto& [second, step] : {std::pair{0, 0}, {59, 0}, {60, 1}, {999, 2}}) {
    EXPECT_EQ(DataFactory().GetTimelineIndex(1, second), step) << second;
  }
  // The bound is the start of the last step, 300, and includes it.
  EXPECT_TRUE(DataFactory().IsSecondsValueInBound(1, 300));
  EXPECT_FALSE(DataFactory().IsSecondsValueInBound(1, 301));
  EXPECT_THAT(DataFactory().GetAlienTypes(1, 1), ElementsAre(1000, 2001));
  EXPECT_THAT(DataFactory().GetEventID(1, -1), IsEmpty());
  // Event 4001 at step 1 is not that of a boss, while 1999 at step 2 is.
  EXPECT_FALSE(DataFactory().IsBossEventOccur(1, 1));
  EXPECT_TRUE(DataFactory().IsBossEventOccur(1, 2));
}

TEST_F(TablesTest, SkillsFindTheirRowsAndFallBackOnDefaults) {
  // Only this row has powers, so a power other than 0 must come from it; the 24 rows after it test
  // names and defaults.
  std::string rows = R"({"name":"First","descriptions":["new","next"],"power":[10,20]})";
  for (int row = 1; row < 25; ++row) rows += fmt::format(R"(,{{"name":"Row {}","descriptions":[""]}})", row);
  Arrive({{"skills_config", R"({"skillConfigs":[)" + rows + "]}"}});
  EXPECT_EQ(DataFactory().GetSkillName(SkillType::Crown), "Row 10");
  EXPECT_EQ(DataFactory().GetSkillName(SkillType::Dagger), "Row 21");
  EXPECT_EQ(DataFactory().GetSkillIndex(SkillType::None), 0);
  // Descriptions count from 0 and powers from 1: the same 1 gives the second text but the first
  // power, 10. A level above the list, such as 6, takes the last power, 20.
  EXPECT_EQ(DataFactory().GetSkillDescription(SkillType::Guardian, 1), "next");
  EXPECT_EQ(DataFactory().GetSkillPower(SkillType::Guardian, 1), 10);
  EXPECT_EQ(DataFactory().GetSkillPower(SkillType::Guardian, 6), 20);
  EXPECT_EQ(DataFactory().GetSkillPower(SkillType::Ball, 1), 0);
  // The row has no speeds, and they default to 100 and 10, while a missing power is 0.
  EXPECT_EQ(DataFactory().GetRotateSpeed(SkillType::Ball, 1), 100);
  EXPECT_EQ(DataFactory().GetProjectileSpeed(SkillType::Ball, 1), 10);
  EXPECT_EQ(DataFactory().GetEvolutionRelateSkill(SkillType::Crown), SkillType::None);
}

TEST_F(TablesTest, SpecialTalentsAreFoundAmongTheSlots) {
  const auto withSlots = [](const std::string& slots) {
    Arrive(
        {{"talent_config",
          R"({"talentDescription":[""],"specialTalentDescription":[""],"talentCollection":)" + slots + "}"}});
  };
  // A slot with a third number is special, which here means 1 and 3. After 3 there is none, and
  // the search ends on the last slot, 4, though that one is plain.
  withSlots(R"(["1 5","2 9 3","1 5","4 7 12","3 1"])");
  EXPECT_EQ(DataFactory().GetFirstSpecialTalentIndex(), 1);
  EXPECT_EQ(DataFactory().GetNextSpecialTalentIndex(1), 3);
  EXPECT_EQ(DataFactory().GetNextSpecialTalentIndex(3), 4);
  EXPECT_EQ(DataFactory().GetLastSpecialTalentIndex(), 3);
  EXPECT_EQ(DataFactory().GetTalentSpecialType(3), TalentSpecialType::DoublePower8);
  EXPECT_EQ(DataFactory().GetTalentSpecialType(99), TalentSpecialType::None);

  withSlots(R"(["1 5","2 9"])");
  // Without special slots both searches give 0, which is also the index of a plain slot.
  EXPECT_EQ(DataFactory().GetFirstSpecialTalentIndex(), 0);
  EXPECT_EQ(DataFactory().GetLastSpecialTalentIndex(), 0);
}

TEST_F(TablesTest, ChapterChestsSkipMilestonesThatAChapterIsTooShortFor) {
  SetTable("chapter_chest_config", R"({"surviveMinutes":[1,25,30],
      "rewards":[{"id":1,"amount":500},{"id":2,"amount":9},{"id":6,"amount":1}]})");
  Restart();
  // An id is the chapter times 100000 plus the minutes. Chapter 1 goes from minute 1 to 30 without
  // the 25 between, and then chapter 2 begins.
  for (const auto& [id, next] : {std::pair{0, 100001}, {100001, 100030}, {100030, 200001}}) {
    EXPECT_EQ(DataFactory().GetNextChapterChestRewardId(id), next) << id;
  }
  // Minute 0 is before the first milestone, so there is no reward. Minute 2 gets that of minute 1,
  // whose 500 coins become 2500 in chapter 3, while the 9 gems of minute 25 stay 9.
  EXPECT_FALSE(DataFactory().GetChapterChestReward(0, 1));
  EXPECT_EQ(DataFactory().GetChapterChestReward(2, 3), Collectible(CollectibleType::Coin, 2500));
  EXPECT_EQ(DataFactory().GetChapterChestReward(25, 3), Collectible(CollectibleType::Gem, 9));
}

TEST_F(TablesTest, RatesBecomeRunningTotals) {
  std::string rows;
  for (int amount = 1; amount <= 5; ++amount)
    rows += fmt::format(R"({}"{}_30 50 0 0 0 0 5 15")", amount > 1 ? "," : "", amount);
  SetTable("ingame_item_config", R"({"refreshMinutes":["0"],"ratesByAmount":[)" + rows + "]}");
  SetTable("chest_shop_config", R"({"chestRate":[{"tier":[1,2,3],"rate":[60,30,10]}]})");
  Restart();
  EXPECT_THAT(DataFactory().GetRateThresold(), ElementsAre(1, 2, 3, 4, 5));
  // Each entry is the sum of the rates before it, so the list starts at 0 and leaves out the
  // closing 100: 30, then 30 + 50 = 80, four rates of 0, then 80 + 5 = 85.
  EXPECT_THAT(DataFactory().GetItemRateArray().at(0), ElementsAre(0, 30, 80, 80, 80, 80, 80, 85));
  // These totals include their own rate instead: 60, 60 + 30, 90 + 10.
  EXPECT_THAT(DataFactory().BuildGatchaRange(ChestType::Epic), ElementsAre(60, 90, 100));
}

TEST_F(TablesTest, AnUnclampedLookupOutOfRangeIsLoggedAndNeutral) {
  // Index 0 is empty without a message, as a valid question; only 99 and -1 below are logged.
  EXPECT_THAT(DataFactory().GetChallengeRewards(Difficult::HARD, 0), IsEmpty());
  EXPECT_EQ(log.Count("has no entry"), 0);
  EXPECT_THAT(DataFactory().GetChallengeRewards(Difficult::HARD, 99), IsEmpty());
  EXPECT_EQ(DataFactory().GetDescriptionBuff(-1), "");
  EXPECT_EQ(log.Count("has no entry"), 2);
  EXPECT_EQ(DataFactory().GetRoyalPassRewardByLevel(50).at(2).amount, 0);
}

TEST_F(TablesTest, RandomEntriesBecomeItemsAndBlueprints) {
  using enum CollectibleType;
  const Reward reward = SDataFactory::ConvertToRewardObject(
      {{Coin, 1}, {RandomEquipments, 9}, {Gem, 2}, {RandomEquipments, 1}});
  // The order of the collectibles is not kept: Coin was given first and comes out last.
  EXPECT_THAT(reward.collectibles, ElementsAre(Collectible(Gem, 2), Collectible(Coin, 1)));
  // The amounts 9 and 1 are not a number of items: together the two entries give six, one of each
  // category.
  ASSERT_EQ(reward.equipments.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(reward.equipments[i]->category, kEquipmentCategories[i]);
    EXPECT_EQ(reward.equipments[i]->tier, 4);
  }

  std::set<int> categories, weapons;
  // Enough draws to meet every outcome. If the five categories are equally likely, one given
  // category is missed with a chance of 0.8 to the power of 200, about 4 in 10^20.
  for (int draw = 0; draw < 200; ++draw) {
    const Reward drawn = SDataFactory::ConvertToRewardObject({{RandomBlueprint, 5}, {RandomEquipments, 0}});
    categories.insert(ToInt(drawn.blueprints.at(0)->category));
    for (const auto& item : drawn.equipments) weapons.insert(ToInt(item->type));
  }
  // A set is sorted, so the order is fixed. Category 0, the weapon, must not turn up among the
  // blueprints, while the equipment drawn with amount 0 is one of three weapons.
  EXPECT_THAT(categories, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(weapons, ElementsAre(1000, 1016, 1017));
}

}  // namespace
}  // namespace quarnix
