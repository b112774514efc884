#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "core/ServiceAccess.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "support/SavedNumbers.h"

namespace quarnix {
namespace {

using Json = nlohmann::json;

/// A save with an entry in each list, so that a number of a list's entry lands where the repair keeps it.
Json SoundSave() {
  GameData data({{CollectibleType::Coin, 500}, {CollectibleType::Gem, 50}}, LocalTime{});
  data.equipments.equiping.push_back(std::make_shared<Equipment>(kEquipmentTypes[0], 3, 2));
  data.equipments.collection.push_back(std::make_shared<Equipment>(kEquipmentTypes[1], 2, 1));
  data.equipments.Materials();
  GameStateData& run = *data.gameStateData;
  run.currentChapter = 1;
  run.skillDatas.push_back({.skillType = kSkillTypes[0], .level = 2, .skippedLevels = {1}});
  run.reward.equipments.push_back(std::make_shared<Equipment>(kEquipmentTypes[2], 1, 1));
  run.reward.blueprints.push_back(std::make_shared<EquipmentBlueprint>(EquipmentCategory::Weapon, 3));
  run.savedEvents.push_back(1);
  run.challenges.push_back(TypeChallenge::BUFF_DAMAGE);
  data.challengesDaily = {TypeChallenge::BUFF_DAMAGE, TypeChallenge::BUFF_EXP,
                          TypeChallenge::BUFF_HEALTH_ALIEN, TypeChallenge::NEFF_EXP};
  data.shopData.GetDailyEquipmentData(0);
  data.shopData.GetDailyBlueprintData(0);
  data.preferences.push_back({"sound", 1});
  // Past the first launch and its tutorials, with every function open.
  data.firstTimeOpen = data.winChapter1 = true;
  data.tutorialData.isDisplayed.assign(64, true);
  for (int function = ToInt(FunctionType::Hero); function <= ToInt(FunctionType::LimitedOffer); ++function) {
    data.functionLockSateData.GetFunctionState(FunctionType{function}) = {FunctionType{function}, false,
                                                                          LockState::Unlocked};
  }
  return Json::parse(SaveToJson(data));
}

bool IsWhole(const SavedNumber& number) {
  return number.range.least < number.lowest && number.range.most > number.highest;
}

Json End(const SavedNumber& number, bool highest) {
  const double end = highest ? number.highest : number.lowest;
  return number.isInteger ? Json(std::int64_t(end)) : Json(end);
}

/// The sound save with every number at that end of its type.
Json AtEnds(bool highest) {
  Json save = SoundSave();
  for (const SavedNumber& number : SavedNumbers())
    save[Json::json_pointer(number.pointer)] = End(number, highest);
  return save;
}

TEST(DamagedSaveRangesTest, TheWalkFindsTheNumbersOfEveryRecordOfTheSave) {
  std::vector<std::string> pointers;
  for (const SavedNumber& number : SavedNumbers()) pointers.push_back(number.pointer);
  EXPECT_THAT(pointers, testing::IsSupersetOf(
                            {"/gatchaChestData/epicChestOpenNumber", "/equipments/collection/0/level",
                             "/equipments/materials/0/amount", "/gameStateData/skillDatas/0/skippedLevels/0",
                             "/gameStateData/reward/blueprints/0/amount",
                             "/shopData/smallCoinPanelData/numberOfWatchedAds",
                             "/achievementData/levelReward/0", "/preferences/0/value"}));
}

// Each number alone, at either end of its type, comes back within its range. An entry of a list may be left
// out where its id is unknown.
TEST(DamagedSaveRangesTest, EveryNumberComesBackWithinItsRangeFromEitherEndOfItsType) {
  const Json sound = SoundSave();
  for (const SavedNumber& number : SavedNumbers()) {
    for (const bool highest : {false, true}) {
      SCOPED_TRACE(number.pointer + (highest ? " at its highest" : " at its lowest"));
      const Json::json_pointer pointer(number.pointer);
      Json damaged = sound;
      damaged[pointer] = End(number, highest);
      GameData data({}, LocalTime{});
      ReadSave(damaged.dump(), data);
      // What was held within its range is written so as to be read again as it is.
      GameData again({}, LocalTime{});
      EXPECT_FALSE(ReadSave(SaveToJson(data), again));
      EXPECT_EQ(SaveToJson(again), SaveToJson(data));

      const Json back = Json::parse(SaveToJson(data));
      if (!back.contains(pointer)) {
        EXPECT_TRUE(IsWhole(number)) << "comes back without its entry";
        continue;
      }
      ASSERT_TRUE(back.at(pointer).is_number()) << back.at(pointer);
      const double read = number.AsStored(back.at(pointer).get<double>());
      EXPECT_GE(read, std::max(number.range.least, number.lowest));
      EXPECT_LE(read, std::min(number.range.most, number.highest));
    }
  }
}

/// Each list below the value, nested ones too, at `length` entries: its own and then `{}`, which a list of
/// any kind reads as a mended default entry.
void Lengthen(Json& value, std::size_t length) {
  if (!value.is_structured()) return;
  for (Json& member : value) Lengthen(member, length);
  while (value.is_array() && value.size() < length) value.push_back(Json::object());
}

std::size_t CountLists(const Json& value) {
  std::size_t lists = value.is_array();
  if (value.is_structured()) {
    for (const Json& member : value) lists += CountLists(member);
  }
  return lists;
}

// As many entries in every list as a file that can be read holds, where each mend writes more than it read.
TEST(DamagedSaveRangesTest, ASaveWithEveryListAtItsLongestIsWrittenAgainAndReadBackWhole) {
  Json save = SoundSave();
  const std::size_t kBytesPerEntry = 3;
  Lengthen(save, (SaveFile::kMostBytes - save.dump().size()) / (kBytesPerEntry * CountLists(save)));
  ASSERT_LE(save.dump().size(), SaveFile::kMostBytes);
  Playtest game;
  game.Data().Replace(SaveFile::kName, Utils::XOROperator(save.dump(), game.settings.saveKey));
  game.LaunchIntoMain();
  game.Background();
  EXPECT_EQ(game.log.Count("Error: The save is not written"), 0);
  EXPECT_LE(game.SaveJson().size(), SaveFile::kMostBytes);

  const int mends = game.log.Count("The save's");
  game.Kill();
  game.LaunchIntoMain();
  EXPECT_EQ(game.log.Count("The save's"), mends);
  EXPECT_FALSE(game.Data().Exists("data.dat.damaged-2"));
}

/// A label that shows a number below 0, or one that does not fit.
std::vector<std::string> LabelFaults() {
  static const std::regex kNegative(R"((^|[^\w-])-\d)");
  std::vector<std::string> faults;
  for (const VisibleLabel& label : VisibleLabels()) {
    if (label.overflows) faults.push_back("overflows: " + label.text);
    if (std::regex_search(label.text, kNegative)) faults.push_back("negative: " + label.text);
  }
  return faults;
}

bool IsShown(std::string_view name) {
  return std::ranges::any_of(Tappables(), [name](const Tappable& tappable) {
    return tappable.object->Name() == name || tappable.text == name;
  });
}

/// The home screen's tabs, where the save's counts show.
constexpr std::string_view kTour = R"(tap ShopTab
wait 1
shot shop
scroll-to DailyEquipment0
shot daily shop
scroll-to TenChests
shot chests
scroll-to FreeCoins
shot free coins
tap HeroTab
wait 1
shot hero
tap TalentTab
wait 1
shot talents
tap TrialTab
wait 1
shot trials
tap MainTab
wait 1
shot home
tap ChapterButton
wait 1
shot chapters
tap Select
wait 0.5
)";

TEST(DamagedSaveRangesTest, ScreensShowNoNegativeCountAndNoOverflowingLabelWithEveryNumberAtAnEnd) {
  for (const bool highest : {false, true}) {
    SCOPED_TRACE(highest ? "every number at its highest" : "every number at its lowest");
    Playtest game;
    game.PatchSave(AtEnds(highest).dump());
    game.LaunchIntoMain();
    game.Wait(2);
    const auto expectNoFault = [](std::string_view stop) {
      EXPECT_THAT(LabelFaults(), testing::IsEmpty()) << stop;
    };
    // The popups of the day.
    for (int popup = 0; popup < 8 && std::ranges::count(Tappables(), "Close", &Tappable::text) > 0; ++popup) {
      expectNoFault("a popup of the day");
      game.Tap("Close");
      game.Wait(1);
    }
    std::istringstream tour{std::string(kTour)};
    std::ostringstream out;
    RunScript(game, tour, out, [&](Playtest&, std::string_view stop) { expectNoFault(stop); });
    // The home screen's buttons, of which the save's state shows some.
    std::vector<std::string_view> opened;
    for (const auto& [button, back] : {std::pair{"ChapterChestButton", "Back"},
                                       {"RoyalPassButton", "Back"},
                                       {"OfflineEarningButton", "Close"},
                                       {"PiggyBankButton", "Close"},
                                       {"DailyRewardButton", "Close"},
                                       {"DailyQuestButton", "Close"},
                                       {"LimitedOfferButton", "Close"},
                                       {"ChallengeButton", "ExitChallengeButton"}}) {
      if (!IsShown(button)) continue;
      opened.push_back(button);
      game.Tap(button);
      game.Wait(1);
      expectNoFault(button);
      game.Tap(back);
      game.Wait(0.5);
    }
    EXPECT_THAT(opened, testing::Contains("RoyalPassButton"));
    EXPECT_EQ(game.log.Count("Error: "), 0);
  }
}

/// The numbers of the written save that lie outside their ranges.
std::vector<std::string> OutOfRange(const Json& save) {
  std::vector<std::string> faults;
  for (const SavedNumber& number : SavedNumbers()) {
    const Json::json_pointer pointer(number.pointer);
    if (!save.contains(pointer) || !save.at(pointer).is_number()) continue;
    const double value = number.AsStored(save.at(pointer).get<double>());
    if (value < number.range.least || value > number.range.most)
      faults.push_back(fmt::format("{} = {}", number.pointer, value));
  }
  return faults;
}

// A count at the top of its range, which a damaged save is held to, stays there as the player plays on: a
// count written past it would be mended again at every launch.
TEST(DamagedSaveRangesTest, ACountAtTheTopOfItsRangeIsWrittenNoFurther) {
  Json save = SoundSave();
  for (const SavedNumber& number : SavedNumbers()) {
    if (number.range.most == kMostCount) save[Json::json_pointer(number.pointer)] = kMostCount;
  }
  // The energy of a run. The free coins count afresh on a new day.
  save["collectibles"].push_back({{"id", ToInt(CollectibleType::Enegy)}, {"amount", 30}});
  Playtest game;
  game.PatchSave(save.dump());
  game.LaunchIntoMain();
  game.Wait(2);
  for (int popup = 0; popup < 8 && std::ranges::count(Tappables(), "Close", &Tappable::text) > 0; ++popup) {
    game.Tap("Close");
    game.Wait(1);
  }
  // The free coins: a gift, then a video, which counts on the player's views.
  game.Tap("ShopTab");
  game.Wait(1);
  game.ScrollTo("FreeCoins");
  for (int claim = 0; claim < 2; ++claim) {
    game.Tap("FreeCoins");
    game.WaitFor("Continue");
    game.Wait(0.3);
    game.Tap("Continue");
    game.Wait(3);
  }
  // A run, which counts the plays, and the aliens that it defeats.
  game.Tap("MainTab");
  game.Wait(1);
  game.Tap("PlayButton");
  game.WaitFor("Drag anywhere");
  game.HoldStick({1, 0});
  game.Wait(20);
  game.Background();
  const Json written = Json::parse(game.SaveJson());
  EXPECT_EQ(written.at("/shopData/smallCoinPanelData/numberOfWatchedAds"_json_pointer), 2);
  EXPECT_EQ(written.at("/playerData/numberOfAdsWatched"_json_pointer), kMostCount);
  EXPECT_THAT(OutOfRange(written), testing::IsEmpty());
}

/// A remote table that grants more than the shipped one, and a number of the save that only it lets a player
/// reach. The remote tables arrive a few frames after the save has been read.
struct RaisedTable {
  std::string_view name;
  void (*raise)(Json& table);
  std::string_view save;
  std::string_view pointer;
  Json kept;
};

Json& Chapter1(Json& chapters) { return chapters["chapterConfigs"][0]; }

const RaisedTable kRaisedTables[] = {
    // 102 talent slots, of the shipped 90.
    {"talent_config",
     [](Json& table) {
       for (int slot = 90; slot < 102; ++slot) table["talentCollection"].push_back("1 10");
     },
     R"({"playerData": {"level": 40}, "talentData": {"lastestAvailableTalentIndex": 95}})",
     "/talentData/lastestAvailableTalentIndex", 95},
    // 30 chapters, of the shipped 20 and the day's challenge.
    {"chapter_config",
     [](Json& table) {
       while (table["chapterConfigs"].size() < 30) table["chapterConfigs"].push_back(Chapter1(table));
     },
     R"({"lastestUnlockedChapter": 27})", "/lastestUnlockedChapter", 27},
    // Spawns of 20 aliens, of the shipped 13 at most.
    {"chapter_config",
     [](Json& table) {
       for (Json& aliens : Chapter1(table)["numberOfAliens"]) aliens = 20;
     },
     R"({"gameStateData": {"currentChapter": 1, "numberOfAliensSpawned": 20}})",
     "/gameStateData/numberOfAliensSpawned", 20},
    // A first chapter of 900 s, of the shipped 660 s at most.
    {"chapter_config", [](Json& table) { Chapter1(table)["timeLine"].back() = 900; },
     R"({"gameStateData": {"currentChapter": 1, "currentTotalSeconds": 700}})",
     "/gameStateData/currentTotalSeconds", 700},
    // The most that a table may hold: spawns of 1000 aliens, a chapter of a day, and 10,000 chapters.
    {"chapter_config",
     [](Json& table) {
       for (Json& aliens : Chapter1(table)["numberOfAliens"]) aliens = 1000;
     },
     R"({"gameStateData": {"currentChapter": 1, "numberOfAliensSpawned": 1000}})",
     "/gameStateData/numberOfAliensSpawned", 1000},
    {"chapter_config", [](Json& table) { Chapter1(table)["timeLine"].back() = 24 * 60 * 60; },
     R"({"gameStateData": {"currentChapter": 1, "currentTotalSeconds": 86400}})",
     "/gameStateData/currentTotalSeconds", 86400},
    {"chapter_config",
     [](Json& table) {
       const Json shortest = Json::parse(R"({"chapterType":0,"timeLine":[0,600],"delay":[1,1],
           "numberOfAliens":[1,1],"monsterTypes":["1000","1000"],"events":["",""]})");
       table["chapterConfigs"] = Json(std::vector(10'000, shortest));
     },
     R"({"gameStateData": {"currentChapter": 10000}})", "/gameStateData/currentChapter", 10000},
    // Levels past the table that cost 1000 each, of the shipped 490,000, which a balance buys 2100 of.
    {"user_level_config", [](Json& table) { table["expPerLevel"].back() = 1000; },
     R"({"playerData": {"level": 2500}})", "/playerData/level", 2500},
};

TEST(DamagedSaveRangesTest, NoBoundCutsWhatARemoteTableGranted) {
  for (const RaisedTable& raised : kRaisedTables) {
    SCOPED_TRACE(std::string(raised.name) + ": " + std::string(raised.save));
    Playtest game;
    Json table = Json::parse(game.assets.Read(fmt::format("config/{}.json", raised.name)));
    raised.raise(table);
    game.settings.remoteConfigUrl = "https://host/config";
    game.http.server = [&](const HttpRequest&) {
      return FakeHttpClient::Ok(Json{{raised.name, table.dump()}}.dump());
    };
    game.PatchSave(R"({"firstTimeOpen": true})");
    game.PatchSave(raised.save);
    game.LaunchIntoMain();
    game.Wait(2);
    game.Background();
    EXPECT_EQ(game.log.Count("A remote table is ignored"), 0);
    EXPECT_EQ(Json::parse(game.SaveJson()).at(Json::json_pointer(std::string(raised.pointer))), raised.kept);
  }
}

// The run resumes where it was saved once the remote chapter is in force, as a player who taps Resume after
// the home screen has settled sees.
TEST(DamagedSaveRangesTest, ARunSavedPastTheShippedLongestChapterResumesWhereItWasUnderALongerRemoteOne) {
  Playtest game;
  Json table = Json::parse(game.assets.Read("config/chapter_config.json"));
  Chapter1(table)["timeLine"].back() = 900;
  game.settings.remoteConfigUrl = "https://host/config";
  game.http.server = [&](const HttpRequest&) {
    return FakeHttpClient::Ok(Json{{"chapter_config", table.dump()}}.dump());
  };
  game.PatchSave(R"({"firstTimeOpen": true, "gameStateData": {"currentChapter": 1, "currentTotalSeconds": 700,
      "isResumeFromLastPlay": true}})");
  game.SetPreference("GameStateDataSaved", 1);
  game.LaunchIntoMain();
  game.WaitFor("Resume");
  game.Wait(1);
  game.Tap("Resume");
  game.WaitFor("Drag anywhere");
  EXPECT_GE(ServiceAccess::DataController().GetGameStateData()->currentTotalSeconds, 700);
  game.Expect("11:4");
}

}  // namespace
}  // namespace quarnix
