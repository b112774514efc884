/*
 * Drives the save through its whole life: the records become JSON, are scrambled and written to a
 * folder in memory, and are read and repaired at the next launch. Most tests put a file in that
 * folder or change the records, call SaveData or Restart, and then look at the file, the records
 * and the log. The folder outlives a restart, which is how one launch hands its data to the next.
 * It can also be told to fail at one step of a write. The log goes on counting through the loops,
 * so a count covers the earlier rounds too.
 */
#include <gmock/gmock.h>

#include "core/Utils.h"
#include "data/SavedPreferences.h"
#include "data/json/RecordJson.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/storage/Preferences.h"
#include "support/DataTest.h"

namespace quarnix {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Step = MemoryDataFolder::Step;

class SaveTest : public DataTest {
 protected:
  // XOR with the same key undoes itself, so this one helper both makes a file for the game and
  // turns a written file back into JSON.
  std::string Scrambled(std::string_view text) const { return Utils::XOROperator(text, settings.saveKey); }

  // Replaces only data.dat. Kept copies of damaged saves stay in the folder unless a test clears
  // it first.
  void LaunchOn(std::string_view json) {
    memory.files["data.dat"] = Scrambled(json);
    Restart();
  }

  // The coins should differ from those last saved, since SaveData skips a save that has not
  // changed.
  void SaveCoins(int coins) {
    DataController().SetCoin(coins);
    DataController().SaveData();
  }
};

TEST_F(SaveTest, TheFileIsScrambledCompactJsonInTheOrderOfTheRecords) {
  // A new game leaves no file until something asks for a save.
  EXPECT_FALSE(memory.Exists("data.dat"));
  Save().equipments.collection.push_back(std::make_shared<Equipment>(EquipmentType::MarsBelt, 5, 2));
  DataController().SaveData();

  const std::string json = Scrambled(memory.files.at("data.dat"));
  // The text is compared to the letter, so a field that is renamed, moved or added among these
  // breaks the test, as does any white space.
  EXPECT_THAT(json,
              StartsWith(R"({"equipments":{"equiping":[],"collection":[{"category":3,"type":3012,"level":5,)"
                         R"("tier":2,"index":0,"newlyAdded":true,"isEquip":false,"isEvolable":false}],)"));
  EXPECT_THAT(
      json,
      HasSubstr(R"("isEvolable":false,"amount":0}],"materials":[],"unknownItems":[]},"gameStateData":{)"));
  EXPECT_THAT(json, HasSubstr(R"("lockStates":[{"id":2,"notificationEnable":false,"lockState":1}])"));
  EXPECT_THAT(json, EndsWith(R"("challengesDaily":[],"unstartedRunEnegy":0,"preferences":[]})"));
}

TEST_F(SaveTest, ARestartBringsBackWhatWasSaved) {
  // The values are picked to be hard to carry through text: a float with no exact binary form, a
  // double with microseconds, and a name with quotes and characters outside ASCII.
  Save().ResetGameStateData(7);
  Save().gameStateData->currentExp = 0.1f;
  Save().gameStateData->skillDatas.push_back({SkillType::Thunder, 6});
  Save().playerData.name = "Zoë \"🚀\"";
  Save().offlineEarningData.timeStartAfk = 157'766'400.123456;
  Save().equipments.Material(EquipmentCategory::Belt, kLegendTier).amount = 3;
  Save().shopData.GetDailyEquipmentData(2).price = 99;
  Save().shopData.AddPurchasedID("gems");
  Save().tutorialData.SetTutorialOfType(TutorialType::LevelUpSkill, true);
  Save().ratingData.isPopupInteraced = true;
  SaveCoins(1234);
  const std::string before = SaveToJson(Save());

  Restart();
  // Comparing the whole JSON covers the fields that have no check of their own below.
  EXPECT_EQ(SaveToJson(Save()), before);
  EXPECT_EQ(Save().gameStateData->currentExp, 0.1f);
  EXPECT_EQ(Save().playerData.name, "Zoë \"🚀\"");
  EXPECT_EQ(Save().offlineEarningData.timeStartAfk, 157'766'400.123456);
  EXPECT_EQ(DataController().Coin(), 1234);
  // This flag was set before the save and is back at false, while the JSON is equal on both sides:
  // it lasts for one launch and is not part of the file.
  EXPECT_FALSE(Save().ratingData.isPopupInteraced);
}

TEST_F(SaveTest, GoingToTheBackgroundSavesButAnUnchangedSaveIsNotWrittenAgain) {
  DataController().SetGem(77);
  App().GoToBackground();
  Restart();
  EXPECT_EQ(DataController().Gem(), 77);

  // The count is taken after the restart, so what was read at launch must already count as saved;
  // otherwise the first SaveData would write the same bytes again.
  const int writes = memory.writes;
  DataController().SaveData();
  EXPECT_EQ(memory.writes, writes);
}

TEST_F(SaveTest, AWriteThatFailsAtAnyStepLeavesTheOldSaveAndIsTriedAgain) {
  for (const Step step : {Step::Write, Step::Rename}) {
    SaveCoins(1);
    // The whole folder is compared, not just data.dat, so a failed write may not leave a half-made
    // file under another name either.
    const FilesByName before = memory.files;
    memory.failingStep = step;
    SaveCoins(2);
    EXPECT_EQ(memory.files, before);

    memory.failingStep = Step::None;
    // Nothing has changed since the failed attempt. The save is written all the same, which holds
    // only if a failed write is not remembered as done.
    DataController().SaveData();
    Restart();
    EXPECT_EQ(DataController().Coin(), 2);
  }
  // One message for each of the two failing steps; the attempts that succeed add none.
  EXPECT_EQ(log.Count("The save cannot be written"), 2);
}

TEST_F(SaveTest, EachDamagedSaveIsKeptUnderANameOfItsOwn) {
  const int startingCoins = DataController().Coin();
  // Only a file that holds no JSON record at all; a record with a wrong field keeps the rest.
  const std::string_view cases[] = {"", "null", "[]", "[1]", R"("save")", R"({"lastestUnlockedChapter":)"};
  // Files from earlier rounds stay in the folder, so the number in the name goes up with each
  // case, and an older copy is not replaced by a newer one.
  int number = 0;
  for (const std::string_view json : cases) {
    LaunchOn(json);
    // A file that cannot be used starts a new game, with the coins that a first launch gives.
    EXPECT_EQ(DataController().Coin(), startingCoins) << json;
    DataController().SaveData();
    EXPECT_EQ(memory.Read("data.dat.damaged-" + std::to_string(++number)), Scrambled(json)) << json;
  }
}

TEST_F(SaveTest, ADamagedSaveThatCannotBeMovedIsNotWrittenOver) {
  // Not scrambled and not valid UTF-8, so the bytes must be kept exactly as they were found.
  const std::string noise = "\xFF\x80\xE2\x28 noise \xF0";
  memory.files["data.dat"] = noise;
  // The move aside fails at launch, so the damaged file is still data.dat when play goes on.
  memory.failingStep = Step::Rename;
  Restart();
  memory.failingStep = Step::None;
  // With the folder working again, the save must first move the old file aside and only then write
  // its own; in the other order the noise would be lost.
  SaveCoins(5);

  EXPECT_EQ(memory.Read("data.dat.damaged-1"), noise);
  Restart();
  EXPECT_EQ(DataController().Coin(), 5);
}

TEST_F(SaveTest, ASaveTooLargeToBeReadAgainIsNotWrittenAndTheLastOneStays) {
  SaveCoins(5);
  const std::string kept = memory.files.at("data.dat");
  // Each entry takes 22 bytes with its quotes and comma, so the list alone comes to about 4.4
  // million bytes.
  Save().shopData.purchasedIDs.assign(200'000, "com.example.product");
  SaveCoins(6);
  EXPECT_EQ(memory.files.at("data.dat"), kept);
  EXPECT_EQ(log.Count("Error: The save is not written, since it would be too large to be read again"), 1);
  Restart();
  // The refused save also leaves its coins behind: the launch finds the 5 of the last file, not 6.
  EXPECT_EQ(DataController().Coin(), 5);
}

// The fullest bag that play makes, of the largest item, in no more than 1.5 MiB, and the largest that a save
// of an older version holds, of the smallest: each is written again after a gain and read back whole.
TEST_F(SaveTest, TheLargestBagsThatASaveHoldsComeBackWholeAndAreNoDamage) {
  // The first case is bounded by both bytes and count. The second has SIZE_MAX as its count, so
  // only the bytes bound it.
  const struct {
    std::string_view bag;
    std::shared_ptr<Equipment> item;
    std::size_t bytes, most;
  } kCases[] = {
      {"the fullest",
       std::make_shared<Equipment>(EquipmentType::GunslingerHeavy, Equipment::kHighestLevel, kGodTier),
       std::size_t{3} << 19, EquipmentCollection::kMostItems},
      {"of an older version", std::make_shared<Equipment>(EquipmentType::MarsBelt, 1, 1),
       SaveFile::kMostOlderBytes, SIZE_MAX},
  };
  for (const auto& [bag, item, bytes, most] : kCases) {
    SCOPED_TRACE(bag);
    memory.files.clear();
    Restart();
    // The lowest int takes 11 characters, the most an int can, and false takes one more than true,
    // so each entry is as long as these two fields can make it.
    item->index = std::numeric_limits<int>::min();
    item->newlyAdded = false;
    const auto copy = [&item] { return std::make_shared<Equipment>(*item); };
    DataController().SetCoin(5);
    Save().equipments.collection.push_back(copy());
    // The size is measured, not assumed. With 1000 bytes around the list and 99 an entry, one is
    // 1099, each is 100 with its comma, and empty is 999. Three items then take 999 + 3 * 100 =
    // 1299, which is exactly 1000 + 3 * 99 and two commas.
    const std::size_t one = SaveToJson(Save()).size();
    Save().equipments.collection.push_back(copy());
    const std::size_t each = SaveToJson(Save()).size() - one, empty = one - each;
    const std::size_t items = std::min((bytes - empty) / each, most);
    while (Save().equipments.collection.size() < items) Save().equipments.collection.push_back(copy());
    ASSERT_LE(SaveToJson(Save()).size(), bytes);
    // For the fullest bag the count must be the bound that is reached. If the bytes ran out first,
    // a bag that play can fill would not fit in them.
    if (most != SIZE_MAX) {
      ASSERT_EQ(items, most) << "takes more than " << bytes << " bytes";
    }
    DataController().SaveData();
    ASSERT_EQ(log.Count("Error: The save is not written"), 0);

    Restart();
    EXPECT_EQ(Save().equipments.collection.size(), items);
    // Going from 5 to ten digits makes the file nine bytes longer, so a save that was read at its
    // limit must still have room to grow.
    SaveCoins(1'000'000'000);
    EXPECT_EQ(log.Count("Error: The save is not written"), 0);
    Restart();
    EXPECT_EQ(DataController().Coin(), 1'000'000'000);
    EXPECT_EQ(Save().equipments.collection.size(), items);
    EXPECT_FALSE(memory.Exists("data.dat.damaged-1"));
    // Reading must not have shortened a list either, which the log would tell.
    EXPECT_EQ(log.Count("keeps the first"), 0);
  }
}

// The mends write entries whole that were read as a few bytes, and a text in ASCII that was read in UTF-8.
TEST_F(SaveTest, ASaveThatTheMendsMakeTooLargeLosesTheLastEntriesOfItsLargestListsAndIsWrittenAgain) {
  // The first entry alone has level 7, which marks it for the check at the end that the front of
  // the list is kept.
  const std::string kItems = "[{\"type\":1000,\"level\":7}," + Repeated(R"({"type":1000})", 24'999) + "]";
  const std::string kOffers = "[" + Repeated("{}", 25'000) + "]";
  // An é is two bytes in UTF-8 and six as a JSON escape, so 1,500 names of 500 letters grow from
  // about 1.5 to 4.5 million bytes.
  const std::string kNames = "[" + Repeated('"' + Repeated("é", 500, "") + '"', 1'500) + "]";
  const struct {
    std::string save, shortened;
  } kCases[] = {
      {R"({"equipments":{"collection":)" + kItems + "}}", "equipments.collection"},
      {R"({"shopData":{"dailyEquipmentDatas":)" + kOffers + "}}", "shopData.dailyEquipmentDatas"},
      {R"({"shopData":{"purchasedIDs":)" + kNames + "}}", "shopData.purchasedIDs"},
  };
  for (const auto& [save, shortened] : kCases) {
    SCOPED_TRACE(shortened);
    // The file must be within the limit as it is read, so that what makes it too large is the
    // mending and not its own length.
    ASSERT_LE(save.size(), SaveFile::kMostBytes);
    memory.files.clear();
    LaunchOn(save);
    SaveCoins(5);
    EXPECT_EQ(log.Count("Error: The save is not written"), 0);
    // The message names the list, so each case counts only its own, and the list is cut once.
    EXPECT_EQ(log.Count("The save's " + shortened + " holds"), 1);
    Restart();
    EXPECT_EQ(DataController().Coin(), 5);
    // The shortened file must be read as a sound one: neither this launch nor the next save may
    // put a second copy aside.
    EXPECT_FALSE(memory.Exists("data.dat.damaged-2"));
    SaveCoins(6);
    EXPECT_FALSE(memory.Exists("data.dat.damaged-2"));
  }
  // The first entries are kept, as many as fit.
  LaunchOn(kCases[0].save);
  // More than 15,000 of the 25,000 items must be left, so that a cut far deeper than needed is
  // noticed too.
  EXPECT_GT(Save().equipments.collection.size(), 15'000u);
  EXPECT_EQ(Save().equipments.collection.front()->level, 7);
}

// A list that a damaged file makes too long keeps room for what play adds to it, which comes back at the next
// read: a currency that the list lacks, or a mark that goes with the save.
TEST_F(SaveTest, AListCutToWhatTheReaderKeepsHasRoomForWhatPlayAddsToIt) {
  // One entry more than the reader keeps, which is the least that makes it cut the list.
  const std::string kLongest = "[" + Repeated("{}", int(record_json::kMostLenientEntries) + 1) + "]";
  for (const std::string_view list : {"collectibles", "preferences"}) {
    SCOPED_TRACE(list);
    memory.files.clear();
    LaunchOn(fmt::format(R"({{"{}":{}}})", list, kLongest));
    // The empty entries hold no coins, so the currency has to be added to a list that has just
    // been cut. If the cut left it full, the next read would drop the new entry.
    SaveCoins(5);
    SavedPreferences::SetInt("TotalScores", 40);
    DataController().SaveData();
    Restart();
    EXPECT_EQ(DataController().Coin(), 5);
    EXPECT_EQ(SavedPreferences::GetInt("TotalScores"), 40);
    // The file is read twice but the message comes once, so the second read found nothing to cut.
    EXPECT_EQ(log.Count(fmt::format("The save's {} holds", list)), 1);
  }
}

// Older versions kept some counts in the preferences, where they are read beside their save until it holds
// them.
TEST_F(SaveTest, PreferencesThatGoWithTheSaveAreReadFromOlderFilesUntilTheyAreSaved) {
  // Writes a save that lacks the key, so the value found after the restart can come only from the
  // preferences.
  DataController().SaveData();
  Prefs().SetInt("TotalScores", 40);
  Prefs().Flush();
  Restart();
  EXPECT_EQ(SavedPreferences::GetInt("TotalScores"), 40);
  EXPECT_FALSE(SavedPreferences::HasKey("EnegyFillerKey"));

  // Zero is a value and not a missing key: it must win over both the older 40 and the fallback 7
  // that is passed below.
  SavedPreferences::SetInt("TotalScores", 0);
  SavedPreferences::SetFloat("EnegyFillerKey", 1.8e9f);
  DataController().SaveData();
  // The end of the frame.
  Prefs().Flush();
  Restart();
  EXPECT_EQ(SavedPreferences::GetInt("TotalScores", 7), 0);
  EXPECT_EQ(SavedPreferences::GetFloat("EnegyFillerKey"), 1.8e9f);
  // The older copy goes once the file holds the key.
  EXPECT_FALSE(Prefs().HasKey("TotalScores"));
  EXPECT_FALSE(Prefs().HasKey("EnegyFillerKey"));

  // A number out of the range of what it is read as gives the fallback.
  LaunchOn(R"({"preferences": [{"key": "TotalScores", "value": 1e300}]})");
  EXPECT_EQ(SavedPreferences::GetInt("TotalScores", 7), 7);
}

TEST_F(SaveTest, MissingKeysTakeTheirDefaults) {
  // Taken from a new game, to compare with what a file without the list gives.
  const auto startingCollectibles = Save().collectibles;
  // A null counts as missing, and a key that the game does not know is passed over without harm to
  // the rest.
  LaunchOn(R"({"playerData":{"level":4},"shopData":null,"aKeyOfALaterVersion":1})");
  EXPECT_EQ(Save().playerData.level, 4);
  EXPECT_EQ(Save().playerData.name, "Player");
  EXPECT_EQ(Save().piggyBankData.lastestAccumulatedDay, Utils::DayOfYear(Now()));
  EXPECT_EQ(Save().shopData.limitedTimeOfferData.lastDay, Utils::DayOfYear(Now()) - 500);
  EXPECT_EQ(Save().collectibles, startingCollectibles);
}

TEST_F(SaveTest, EquipmentIsRepaired) {
  // Two weapons are worn at once. The first stays on, with its level raised from 0 to 1 and its
  // mark set; the second goes to the bag and loses its mark.
  LaunchOn(R"({"equipments":{"equiping":[{"category":0,"type":1016,"level":0},{"type":1000,"isEquip":true}],
      "blueprints":[{"category":0,"amount":8}],"materials":[{"amount":2}]}})");
  EquipmentCollection& owned = Save().equipments;
  EXPECT_EQ(owned.GetEquipingWeapon()->type, EquipmentType::FlamingLasso);
  EXPECT_EQ(owned.GetEquipingWeapon()->level, 1);
  EXPECT_TRUE(owned.GetEquipingWeapon()->isEquip);
  EXPECT_FALSE(owned.collection.at(0)->isEquip);
  EXPECT_EQ(owned.Blueprint(EquipmentCategory::Weapon).amount, 8);
  EXPECT_EQ(owned.Blueprint(EquipmentCategory::Shoes).category, EquipmentCategory::Shoes);
  // The file had one material with no category or tier. It is taken as an Epic weapon material,
  // and the list is filled up to its full 12 entries.
  EXPECT_EQ(owned.Materials().size(), 12u);
  EXPECT_EQ(owned.CountMaterials(EquipmentCategory::Weapon, kEpicTier), 2);
}

TEST_F(SaveTest, AnItemOfAnUnknownKindIsLeftOutAndKeptInTheFile) {
  LaunchOn(R"({"lastestUnlockedChapter":5,"collectibles":[{"id":1,"amount":777}],
      "equipments":{"equiping":[{"type":42,"isEquip":true},{"type":1000,"isEquip":true}],
      "collection":[{"type":9999,"tier":4},{"type":2001}]},
      "gameStateData":{"reward":{"equipments":[{"type":1000},{"type":43}]}}})");
  // Unknown items are no damage: the file is not put aside, and everything else in it is used.
  EXPECT_FALSE(memory.Exists("data.dat.damaged-1"));
  EXPECT_EQ(Save().lastestUnlockedChapter, 5);
  EXPECT_EQ(DataController().Coin(), 777);
  const EquipmentCollection& owned = Save().equipments;
  ASSERT_EQ(owned.equiping.size(), 1u);
  EXPECT_EQ(owned.equiping[0]->type, EquipmentType{1000});
  ASSERT_EQ(owned.collection.size(), 1u);
  EXPECT_EQ(owned.collection[0]->type, EquipmentType{2001});
  ASSERT_EQ(Save().gameStateData->reward.equipments.size(), 1u);
  // One each from the worn items, the bag and the reward of the run.
  EXPECT_EQ(log.Count("unknown kind"), 3);

  DataController().SaveData();
  const std::string json = Utils::XOROperator(*memory.Read("data.dat"), settings.saveKey);
  // The worn item comes before the one from the bag, and fields that the file lacked are written
  // with their defaults, such as level 1.
  EXPECT_THAT(json, HasSubstr(R"("unknownItems":[{"category":0,"type":42,)"));
  EXPECT_THAT(json, HasSubstr(R"(,{"category":0,"type":9999,"level":1,"tier":4,)"));

  // A version that knows the kind takes the item back into the bag.
  LaunchOn(R"({"equipments":{"unknownItems":[{"type":1000,"tier":3,"isEquip":true},{"type":42}]}})");
  // Type 42 is still unknown and stays out. The known item returns to the bag and not to its slot,
  // so its mark of being worn is cleared.
  ASSERT_EQ(Save().equipments.collection.size(), 1u);
  EXPECT_EQ(Save().equipments.collection[0]->tier, 3);
  EXPECT_FALSE(Save().equipments.collection[0]->isEquip);
  EXPECT_EQ(Save().equipments.collection[0]->category, EquipmentCategory::Weapon);
}

TEST_F(SaveTest, ShortListsAndWildIndexesAreRepaired) {
  LaunchOn(R"({"gameStateData":{"reward":{"collectibles":[{"id":2,"amount":1},{"id":1,"amount":40}]},
      "skillDatas":[{"skillType":115,"level":1},{"skillType":100,"level":99}]},
      "passData":{"receiveData":{"rewardFree":[true]}},"piggyBankData":{"currentPiggySize":9},
      "stateAchievement":[1,7],"achievementData":{"levelReward":[3]},"challengesDaily":[1,15,20,30],
      "chapterChestData":{"lastestClaimedReward":2147483647},
      "currentChallengeDifficult":-1,"shopData":{"dailyEquipmentDatas":[null,{"equipment":{"type":0}}]}})");
  const GameStateData& run = *Save().gameStateData;
  // The file had Gem before Coin and no UserExp; the list is put in its own order and the missing
  // entry is added with 0.
  EXPECT_THAT(run.reward.collectibles,
              ElementsAre(Collectible(CollectibleType::Coin, 40), Collectible(CollectibleType::UserExp, 0),
                          Collectible(CollectibleType::Gem, 1)));
  ASSERT_EQ(run.skillDatas.size(), 1u);
  // Level 99 is brought down to 6, and only one of the two skills is kept.
  EXPECT_EQ(run.skillDatas[0].level, 6);
  // A short list is filled up and keeps what it had: one true, then 49 more entries.
  EXPECT_EQ(Save().passData.receiveData.rewardFree.size(), 50u);
  EXPECT_TRUE(Save().passData.receiveData.rewardFree[0]);
  EXPECT_EQ(Save().piggyBankData.currentPiggySize, PiggySize::XXL);
  EXPECT_EQ(std::ranges::count(Save().stateAchievement, LockState::NotAvailableYet), 13);
  EXPECT_EQ(Save().achievementData.levelReward.front(), 3);
  EXPECT_EQ(Save().achievementData.levelReward.back(), 1);
  // Even with the highest int as the last claimed id, there must be a next chest to offer.
  EXPECT_GT(DataFactory().GetNextChapterChestRewardId(Save().chapterChestData.lastestClaimedReward), 0);
  EXPECT_TRUE(Save().challengesDaily.empty());
  EXPECT_EQ(Save().currentChallengeDifficult, Difficult::EASY);
  EXPECT_EQ(Save().shopData.GetDailyEquipmentData(1).equipment->type, EquipmentType::StiflingDagger);

  LaunchOn(R"({"passData":{"receiveData":{"rewardFree":[true],"rewardGold":[]}}})");
  // Here rewardGold is present but empty, and the one true is given up, so all 50 are false. In
  // the load above the list was missing, and the true stayed.
  EXPECT_EQ(Save().passData.receiveData.rewardFree, std::vector(50, false));
}

TEST_F(SaveTest, ListsGrowWhenTheyAreAsked) {
  EXPECT_EQ(Save().GetDailyQuestLockState(DailyQuestType{10}), LockState::NotAvailableYet);
  // at throws beyond the end, so the list must have at least ten entries by now; the question
  // above comes first for that reason.
  EXPECT_EQ(Save().stateDailyQuest.at(9), LockState::Unlocked);
  EXPECT_FALSE(Save().redDotNotificationData.GetCondition(ConditionType::OfflineEarning));
  EXPECT_TRUE(Save().redDotNotificationData.GetCondition(ConditionType::DailyShopGem));
}

TEST_F(SaveTest, AnOpenedFunctionIsAnnouncedOnce) {
  FunctionLockSateData& locks = Save().functionLockSateData;
  EXPECT_EQ(locks.GetFunctionLockState(FunctionType::Trial), LockState::NotAvailableYet);
  locks.SetFunctionState(FunctionType::Shop, LockState::Available);

  std::vector<FunctionType> functions;
  EXPECT_TRUE(locks.HasUnlockedFunctionToNotify(functions));
  EXPECT_THAT(functions, ElementsAre(FunctionType::Shop));
  // The first call both reports the function and marks it as told, so asking uses the news up.
  EXPECT_FALSE(locks.HasUnlockedFunctionToNotify(functions));
}

TEST_F(SaveTest, TheUserTierRisesWithTheAdsWatched) {
  // The pairs stand on both sides of each step: 1 to 5 ads give tier 2, 6 to 20 give tier 3, and
  // 21 gives tier 4.
  for (const auto& [ads, tier] : {std::pair{0, 1}, {1, 2}, {5, 2}, {6, 3}, {20, 3}, {21, 4}}) {
    EXPECT_EQ(AdsControllerData{.totalWatchedAds = ads}.GetUserTier(), tier) << ads;
  }
}

}  // namespace
}  // namespace quarnix
