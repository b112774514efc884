#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "data/save/SaveCodec.h"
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
  data.challengesDaily = {TypeChallenge::BUFF_DAMAGE, TypeChallenge::BUFF_EXP, TypeChallenge::BUFF_HEALTH_ALIEN,
                          TypeChallenge::NEFF_EXP};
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
  for (const SavedNumber& number : SavedNumbers()) save[Json::json_pointer(number.pointer)] = End(number, highest);
  return save;
}

TEST(DamagedSaveRangesTest, TheWalkFindsTheNumbersOfEveryRecordOfTheSave) {
  std::vector<std::string> pointers;
  for (const SavedNumber& number : SavedNumbers()) pointers.push_back(number.pointer);
  EXPECT_THAT(pointers, testing::IsSupersetOf({"/gatchaChestData/epicChestOpenNumber",
                                               "/equipments/collection/0/level",
                                               "/equipments/materials/0/amount",
                                               "/gameStateData/skillDatas/0/skippedLevels/0",
                                               "/gameStateData/reward/blueprints/0/amount",
                                               "/shopData/smallCoinPanelData/numberOfWatchedAds",
                                               "/achievementData/levelReward/0",
                                               "/preferences/0/value"}));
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

}  // namespace
}  // namespace quarnix
