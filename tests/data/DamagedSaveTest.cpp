#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/ServiceAccess.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "data/save/SaveFile.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

using testing::HasSubstr;
using Json = nlohmann::json;

/// A save with one damaged or edited field, and what the game must make of it.
struct DamagedSave {
  std::string_view kind;
  /// A merge patch over a save that holds the values of `kSound`.
  std::string_view patch;
  /// JSON pointers into the save that the game writes back, and the values that they must hold.
  std::vector<std::pair<std::string_view, std::string_view>> keeps;
  /// Names the field in the log; empty for a value that is kept as it is.
  std::string_view logged;
  /// Replaces a text of the patched save by one that no JSON writer would write, such as a number too large.
  std::pair<std::string_view, std::string_view> edit = {};
  /// Whether the file must be kept as it was beside the save, since the reader left something out.
  bool isKeptAside = false;
};

/// The rest of the save, which every case must keep.
constexpr std::string_view kSound =
    R"({"firstTimeOpen": true, "numberOfPlayTime": 7, "lastestUnlockedTrial": 4,
    "playerData": {"level": 5}, "collectibles": [{"id": 1, "amount": 100}, {"id": 2, "amount": 200},
    {"id": 4, "amount": 30}]})";

/// Longer than anything that the game writes.
const std::string kLongName = '"' + std::string(2000, 'x') + '"';
/// Of ids, so that what is kept is still a save small enough to be written.
const std::string kLongList = [] {
  std::string list = "[";
  for (int i = 0; i <= 25'000; ++i) list += R"("a",)";
  list.back() = ']';
  return list;
}();
const std::string kCopiedSkill = [] {
  std::string skills = "[";
  for (int i = 0; i < 50; ++i) skills += R"({"skillType": 100, "level": 2},)";
  skills.back() = ']';
  return skills;
}();

const DamagedSave kCases[] = {
    // Balances: gems in the save, energy paid back for a run that never started, and a run's coins.
    {"balance",
     R"({"collectibles": [{"id": 1, "amount": 100}, {"id": 2, "amount": "500"}]})",
     {{"/collectibles/0/amount", "100"}, {"/collectibles/1/amount", "0"}},
     "collectibles[1].amount"},
    {"balance",
     R"({"collectibles": [{"id": 1, "amount": 100}, {"id": 2, "amount": 1099511627776}]})",
     {{"/collectibles/1/amount", "1000000000"}},
     "collectibles[1].amount"},
    {"balance",
     R"({"collectibles": [{"id": 1, "amount": 100}, {"id": 2, "amount": -5000}]})",
     {{"/collectibles/1/amount", "0"}},
     "collectibles[1].amount"},
    {"balance",
     R"({"collectibles": [{"id": 4, "amount": 2147483647}], "unstartedRunEnegy": 45})",
     {{"/collectibles/0/amount", "1000000000"}, {"/unstartedRunEnegy", "0"}},
     "collectibles[0].amount"},
    {"balance",
     R"({"collectibles": [{"id": 4, "amount": -1000}]})",
     {{"/collectibles/0/amount", "0"}},
     "collectibles[0].amount"},
    {"balance",
     R"({"gameStateData": {"reward": {"collectibles": [{"id": 1, "amount": 2147483647}]}}})",
     {{"/gameStateData/reward/collectibles/0/amount", "1000000000"}},
     "gameStateData.reward.collectibles[0].amount"},
    // Counts.
    {"count",
     R"({"numberOfPlayChapter1Time": "3"})",
     {{"/numberOfPlayChapter1Time", "0"}},
     "numberOfPlayChapter1Time"},
    {"count",
     R"({"numberOfPlayChapter1Time": 1e12})",
     {{"/numberOfPlayChapter1Time", "1000000"}},
     "numberOfPlayChapter1Time"},
    {"count",
     R"({"numberOfPlayChapter1Time": -4})",
     {{"/numberOfPlayChapter1Time", "0"}},
     "numberOfPlayChapter1Time"},
    {"count",
     R"({"numberOfPlayChapter1Time": 2.6})",
     {{"/numberOfPlayChapter1Time", "3"}},
     "numberOfPlayChapter1Time"},
    // The account level, which stops at 9999 whatever its table. The shipped one ends at 60, and each
    // level past it costs 490,000, so that a balance buys 2100 at most: a longer or cheaper remote table
    // may grant more.
    {"level", R"({"playerData": {"level": "ten"}})", {{"/playerData/level", "1"}}, "playerData.level"},
    {"level", R"({"playerData": {"level": 1000000}})", {{"/playerData/level", "9999"}}, "playerData.level"},
    {"level", R"({"playerData": {"level": -3}})", {{"/playerData/level", "1"}}, "playerData.level"},
    {"level", R"({"playerData": {"level": 2101}})", {{"/playerData/level", "2101"}}, ""},
    {"level", R"({"playerData": {"level": 61}})", {{"/playerData/level", "61"}}, ""},
    {"level", R"({"playerData": {"level": 2.5}})", {{"/playerData/level", "3"}}, "playerData.level"},
    // The chapters, which stop at 10,000 whatever their table. The shipped one has 20 and the day's
    // challenge; a remote table may have more. A chapter past the table's end plays as its last.
    {"chapter",
     R"({"lastestUnlockedChapter": "5"})",
     {{"/lastestUnlockedChapter", "1"}},
     "lastestUnlockedChapter"},
    {"chapter",
     R"({"lastestUnlockedChapter": 999999})",
     {{"/lastestUnlockedChapter", "10000"}},
     "lastestUnlockedChapter"},
    {"chapter",
     R"({"lastestUnlockedChapter": -1})",
     {{"/lastestUnlockedChapter", "1"}},
     "lastestUnlockedChapter"},
    {"chapter", R"({"lastestUnlockedChapter": 23})", {{"/lastestUnlockedChapter", "23"}}, ""},
    {"chapter",
     R"({"gameStateData": {"currentChapter": 10001}})",
     {{"/gameStateData/currentChapter", "10000"}},
     "gameStateData.currentChapter"},
    // The second of a saved run, which stops at a day. The longest shipped chapter lasts 660 s, a remote one
    // may last longer, and a run resumes at the end of its own.
    {"second",
     R"({"gameStateData": {"currentChapter": 1, "currentTotalSeconds": "60"}})",
     {{"/gameStateData/currentTotalSeconds", "0"}},
     "gameStateData.currentTotalSeconds"},
    {"second",
     R"({"gameStateData": {"currentChapter": 1, "currentTotalSeconds": 1000000}})",
     {{"/gameStateData/currentTotalSeconds", "86400"}},
     "gameStateData.currentTotalSeconds"},
    {"second",
     R"({"gameStateData": {"currentChapter": 1, "currentTotalSeconds": -5}})",
     {{"/gameStateData/currentTotalSeconds", "0"}},
     "gameStateData.currentTotalSeconds"},
    {"second",
     R"({"gameStateData": {"currentChapter": 1, "currentTotalSeconds": 661}})",
     {{"/gameStateData/currentTotalSeconds", "661"}},
     ""},
    // Flags. A number is read as a flag, so that a player is not sent back to the first launch.
    {"flag", R"({"firstTimeOpen": 1})", {{"/firstTimeOpen", "true"}}, "firstTimeOpen"},
    {"flag", R"({"winChapter1": "yes"})", {{"/winChapter1", "false"}}, "winChapter1"},
    {"flag", R"({"winChapter1": 1e300})", {{"/winChapter1", "true"}}, "winChapter1"},
    {"flag", R"({"winChapter1": -1})", {{"/winChapter1", "true"}}, "winChapter1"},
    // Names.
    {"name", R"({"playerData": {"name": 42}})", {{"/playerData/name", R"("Player")"}}, "playerData.name"},
    {"name",
     R"({"playerData": {"name": ["Zoë"]}})",
     {{"/playerData/name", R"("Player")"}},
     "playerData.name"},
    {"name", R"({"playerData": {"name": "-1"}})", {{"/playerData/name", R"("-1")"}}, ""},
    // Stamps, which the clock reads within a thousand years of its origin.
    {"stamp",
     R"({"adsControllerData": {"interstitialAdsTimeStamp": "noon"}})",
     {{"/adsControllerData/interstitialAdsTimeStamp", "0"}},
     "adsControllerData.interstitialAdsTimeStamp"},
    {"stamp",
     R"({"adsControllerData": {"interstitialAdsTimeStamp": 1e300}})",
     {{"/adsControllerData/interstitialAdsTimeStamp", "1e300"}},
     ""},
    {"stamp",
     R"({"adsControllerData": {"interstitialAdsTimeStamp": -1e300}})",
     {{"/adsControllerData/interstitialAdsTimeStamp", "-1e300"}},
     ""},
    // Lists: of the wrong kind, with an entry of the wrong kind, and with entries past their tables.
    {"list",
     R"({"stateDailyQuest": "all"})",
     {{"/stateDailyQuest/0", "2"}, {"/stateDailyQuest/8", "2"}},
     "stateDailyQuest"},
    {"list",
     R"({"stateDailyQuest": [0, "x", 1]})",
     {{"/stateDailyQuest/0", "0"}, {"/stateDailyQuest/1", "2"}, {"/stateDailyQuest/2", "1"}},
     "stateDailyQuest[1]"},
    {"list",
     R"({"stateDailyQuest": [-1, 99, 1e10]})",
     {{"/stateDailyQuest/0", "2"}, {"/stateDailyQuest/1", "2"}, {"/stateDailyQuest/2", "2"}},
     "stateDailyQuest[2]"},
    {"list",
     R"({"collectibles": [{"id": 1, "amount": 100}, 7, {"id": 2, "amount": 200}]})",
     {{"/collectibles/0/amount", "100"}, {"/collectibles/1/amount", "200"}},
     "collectibles[1]"},
    {"list",
     R"({"gameStateData": {"reward": {"blueprints": [{"category": 0, "amount": 5}, {"category": 2,
     "amount": -5}]}}})",
     {{"/gameStateData/reward/blueprints/0/category", "2"},
      {"/gameStateData/reward/blueprints/0/amount", "0"}},
     "blueprints of no category"},
    // Keys that the game does not know leave their records at their defaults, so the file is kept beside.
    {"key",
     R"({"equipments": {"collection": null, "co\uFFDElection": [{"type": 1000}]}})",
     {{"/equipments/collection", "[]"}},
     "is no key of its record",
     {},
     true},
    {"key",
     R"({"collectibles": null, "collectiblec": [{"id": 2, "amount": 9999}]})",
     {{"/collectibles/1/amount", "50"}},
     "collectiblec is no key",
     {},
     true},
    {"key",
     R"({"playerData": {"@": 1}})",
     {{"/playerData/level", "5"}},
     "is no key",
     {R"("@")", R"("\ud800")"},
     true},
    {"key",
     R"({"playerData": {"": 1, "level": 7}})",
     {{"/playerData/level", "7"}},
     "playerData. is no key",
     {},
     true},
    // Texts and lists longer than the game writes.
    {"bound",
     R"({"playerData": {"name": "@"}})",
     {{"/playerData/name", R"("Player")"}},
     "playerData.name is longer than 1024 bytes",
     {R"("@")", kLongName},
     true},
    {"bound",
     R"({"shopData": {"purchasedIDs": "@"}})",
     {{"/shopData/purchasedIDs/21874", R"("a")"}},
     "shopData.purchasedIDs holds 25001 entries, and keeps the first 21875",
     {R"("@")", kLongList},
     true},
    {"bound",
     R"({"gameStateData": {"currentChapter": 1, "skillDatas": "@"}})",
     {{"/gameStateData/skillDatas", R"([{"skillType": 100, "level": 2, "skippedLevels": []}])"}},
     "49 skills that are unknown or held twice",
     {R"("@")", kCopiedSkill}},
    // Numbers too large for any type, and texts that are no Unicode, cost only their own field.
    {"huge",
     R"({"numberOfPlayChapter1Time": 12345})",
     {{"/numberOfPlayChapter1Time", "1000000"}},
     "1e400, a number too large",
     {"12345", "1e400"},
     true},
    {"huge",
     R"({"adsControllerData": {"interstitialAdsTimeStamp": 12345}})",
     {{"/adsControllerData/interstitialAdsTimeStamp", "-1.7976931348623157e308"}},
     "-1e999, a number too large",
     {"12345", "-1e999"},
     true},
    {"text",
     R"({"playerData": {"name": "@"}})",
     {{"/playerData/name", R"("Player")"}},
     "playerData.name",
     {R"("@")", R"("\ud800")"},
     true},
    {"text",
     R"({"playerData": {"name": "@"}})",
     {{"/playerData/name", R"("Player")"}},
     "playerData.name",
     {R"("@")", "\"\xed\xa0\x80\""},
     true},
    {"text",
     R"({"shopData": {"purchasedIDs": ["a", "@", "b"]}})",
     {{"/shopData/purchasedIDs", R"(["a", "", "b"])"}},
     "shopData.purchasedIDs[1]",
     {R"("@")", R"("\udc00x")"},
     true},
};

bool Mentions(std::string_view patch, std::string_view key) { return patch.find(key) != patch.npos; }

TEST(DamagedSaveTest, EachFieldTakesTheNearestSoundValueAndTheRestOfTheSaveIsKept) {
  for (const DamagedSave& damaged : kCases) {
    SCOPED_TRACE(testing::Message() << damaged.kind << ": " << damaged.patch);
    Playtest game;
    game.PatchSave(kSound);
    game.PatchSave(damaged.patch);
    if (const auto [from, to] = damaged.edit; !from.empty()) {
      std::string json = game.SaveJson();
      ASSERT_NE(json.find(from), json.npos);
      json.replace(json.find(from), from.size(), to);
      game.Data().Replace("data.dat", Utils::XOROperator(json, game.settings.saveKey));
    }
    const std::string original = game.Data().Read("data.dat").value();
    game.LaunchIntoMain();
    game.Wait(2);
    ASSERT_EQ(CurrentScene().Name(), "Main");
    game.Background();

    // A copy of a file that the reader mended, where there is one, is the file byte for byte.
    const auto kept = game.Data().Read("data.dat.damaged-1");
    if (damaged.isKeptAside || kept) {
      EXPECT_EQ(kept, original);
    }
    const Json save = Json::parse(game.SaveJson());
    for (const auto& [pointer, value] : damaged.keeps) {
      EXPECT_EQ(save.at(Json::json_pointer(std::string(pointer))), Json::parse(value)) << pointer;
    }
    EXPECT_EQ(save.at("numberOfPlayTime"), 7);
    EXPECT_EQ(save.at("lastestUnlockedTrial"), 4);
    if (!Mentions(damaged.patch, "playerData")) {
      EXPECT_EQ(save.at("/playerData/level"_json_pointer), 5);
    }
    if (!Mentions(damaged.patch, "collectibles")) {
      EXPECT_EQ(save.at("/collectibles/1/amount"_json_pointer), 200);
    }
    if (!damaged.logged.empty()) {
      EXPECT_GT(game.log.Count(damaged.logged), 0) << damaged.logged;
    }
    EXPECT_EQ(game.log.Count("Error: "), 0);
  }
}

TEST(DamagedSaveTest, ASaveThatCannotBeReadStaysAndTheGameRefusesToStart) {
  Playtest game;
  game.PatchSave(kSound);
  const FilesByName before = game.memory.files;
  game.memory.failingStep = MemoryDataFolder::Step::Read;
  try {
    game.Launch();
    ADD_FAILURE() << "The game started on a save that it could not read";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(), HasSubstr("the save cannot be read, and is left as it is"));
  }
  game.memory.failingStep = MemoryDataFolder::Step::None;
  EXPECT_EQ(game.memory.files, before);

  // Once the file can be read again, the game goes on from it.
  game.LaunchIntoMain();
  game.Wait(2);
  EXPECT_EQ(ServiceAccess::DataController().GetGameData().playerData.level, 5);
  EXPECT_EQ(ServiceAccess::DataController().Gem(), 200);
}

}  // namespace
}  // namespace quarnix
