/*
 * Plays the hero and merge screens of a launched game by tapping named widgets, then checks the
 * save, the widgets on show and the reported analytics. The fixture launches into the main screen,
 * and tests give themselves items by writing to the save's collections before or between taps.
 * Where the state at launch itself matters, a test kills the game, patches the save and launches
 * again. Waits between taps are part of the script, as they give popups and animations time to
 * settle.
 */
#include <fmt/format.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "data/SDataFactory.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "equipment/effects/EffectObjects.h"
#include "equipment/hero/SHeroState.h"
#include "equipment/item_popup/DowngradeEquipmentMenu.h"
#include "equipment/item_popup/PopUpEquipment.h"
#include "equipment/merge/MergeEquipmentScreen.h"
#include "equipment/tiles/BlueprintTooltip.h"
#include "equipment/tiles/MergeTiles.h"
#include "playtest/Screen.h"
#include "shop/chests/SGatchaChestRewardDisplayer.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

using Kind = EquipmentType;

class HeroScreenTest : public RunTest {
 protected:
  // Launches here, so a test body begins on the main screen with a bag that it fills itself.
  HeroScreenTest() {
    PatchSave(R"({"firstTimeOpen": true, "functionLockSateData": {"lockStates": [
        {"id": 0, "lockState": 1, "notificationEnable": false}, {"id": 2, "lockState": 1, "notificationEnable": false}]}})");
    LaunchIntoMain();
    Wait(1);
  }

  static EquipmentCollection& Owned() { return Save().equipments; }

  // Changes the bag behind the screens' backs. A test that does this while the merge screen is
  // open presses a sort button afterwards, so that the list is built anew.
  static void Gain(Kind type, int tier, int level = 1, int count = 1) {
    for (int i = 0; i < count; ++i) std::make_shared<Equipment>(type, level, tier)->Store();
  }

  // Taps in order with a pause after each, so that what one tap opens is there for the next. Use
  // Tap alone where the moment after it matters.
  void Press(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      Tap(target);
      Wait(0.3);
    }
  }

  void Continue() {
    WaitFor("Continue");
    Press({"Continue"});
  }

  // Counts the reported events of that name since the fixture was made.
  int Reports(std::string_view name) const {
    return int(
        std::ranges::count_if(analytics.events, [name](const auto& event) { return event.name == name; }));
  }
};

TEST_F(HeroScreenTest, WearingTakingOffAndRefundingEachActOnce) {
  Gain(Kind::MarsBelt, 1, 3);
  Press({"HeroTab", "BagItem", "DowngradeButton"});
  const int coins = DataController().Coin();
  // Held from before the first call, so the second reaches the same menu even once it is closing,
  // as a quick double tap would. Level 3 refunds 1000 + 2000 = 3000 coins, and must do so once.
  // The popup below is treated the same way.
  const auto content = Active<SDowngradeMenuContent>().at(0);
  content->GeyPayment();
  content->GeyPayment();
  EXPECT_EQ(DataController().Coin(), coins + 3000);

  const auto popup = Active<PopUpEquipment>().at(0);
  popup->BtnEquip();
  popup->BtnEquip();
  EXPECT_EQ(sound.plays["equip"], 1);
  EXPECT_EQ(Owned().equiping.size(), 1u);
  popup->BtnUnequip();
  popup->BtnUnequip();
  EXPECT_EQ(Owned().collection.size(), 1u);
  EXPECT_TRUE(Owned().equiping.empty());
}

TEST_F(HeroScreenTest, TheNextRunHasTheSkillAndTheEffectsOfWhatWasPutOnLast) {
  Gain(Kind::StargateBelts, 4);
  Gain(Kind::MarsBelt, 3);
  Gain(Kind::GunslingerHeavy, 1);
  // The bag starts as Stargate belt, Mars belt, rifle. Once the first is worn, the Mars belt is
  // item 1; wearing that sends the Stargate belt back to the front, which makes the rifle item 2.
  Press({"HeroTab"});
  // The bag is sorted by tier, and the belt that is taken off goes back to its front.
  Press({"BagItem#1", "EquipButton", "BagItem#1", "EquipButton", "BagItem#2", "EquipButton"});
  EnterBattle(YuxoMessageType::OnPlayButtonClicked);

  EXPECT_EQ(GameInstance().skillDataController->equipedSkill.at(0)->skillType, SkillType::ShotGun);
  // Either belt would give 10, so this does not tell them apart. That no effect controller is
  // active does: the Epic Stargate belt has a running effect and the Mars belt of tier 3 has none.
  EXPECT_EQ(Hero().playerProperties.percentDamage, 10);
  EXPECT_TRUE(Active<SEffectController>().empty());
}

TEST_F(HeroScreenTest, AShortfallIsReportedOnlyWhenThereIsOne) {
  Gain(Kind::MarsBelt, 1);
  DataController().SetCoin(50'000);
  // Enough for two upgrades, at one blueprint each. They cost 1000 + 2000 coins and leave 47,000;
  // the third tap fails for want of a blueprint, takes nothing and is the one that is reported.
  Owned().Blueprint(EquipmentCategory::Belt).amount = 2;
  Press({"HeroTab", "BagItem", "UpgradeButton"});
  EXPECT_EQ(Reports("NotEnoughResource"), 0);
  Press({"UpgradeButton", "UpgradeButton"});
  EXPECT_EQ(Reports("NotEnoughResource"), 1);
  EXPECT_EQ(DataController().Coin(), 47'000);
}

TEST_F(HeroScreenTest, OneTooltipIsOpenAtATimeAndTheBackgroundClosesIt) {
  Owned().Blueprint(EquipmentCategory::Helmet).amount = 3;
  Owned().Material(EquipmentCategory::Shoes, kLegendTier).amount = 1;
  Gain(Kind::MarsBelt, 1);
  Press({"HeroTab", "BlueprintTile"});
  Expect("Helmet Blueprint");
  Press({"MaterialTile"});
  Expect("Legend Shoes Material");
  ExpectNo("Helmet Blueprint");
  // Taps the bag itself and none of its tiles, which stands for a tap on the background.
  Press({"Bag"});
  EXPECT_TRUE(Active<SBlueprintTooltip>().empty());
}

TEST_F(HeroScreenTest, TheTutorialGetsTheFirstItemInPlaceOfItsPopup) {
  Gain(Kind::MarsBelt, 1);
  // Gained second but of the higher tier, so it comes first in the sorted bag and is the one
  // handed over.
  Gain(Kind::MarsSuit, 3);
  std::shared_ptr<Equipment> handedOver;
  Events().OnEquipmentClickedInTutorial.Set(this, [&](const auto& item) { handedOver = item; });
  Press({"HeroTab"});
  Events().OnAnEquipmentTutorialClicked();
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(handedOver->type, Kind::MarsSuit);
  EXPECT_TRUE(Active<PopUpEquipment>().empty());
}

TEST_F(HeroScreenTest, EveryMergeAllIsSavedAndShowsOnlyItsOwnResults) {
  constexpr int kPresses = 17;
  Gain(Kind::MarsSuit, 1);
  Events().OnGoNowAchievement(AchievementType::MergeEquipment);
  Wait(0.3);
  for (int press = 0; press < kPresses; ++press) {
    // The level changes from press to press and starts over at the cap. A save or a result left
    // from the press before would thus show the wrong level.
    const int level = 1 + press % DataFactory().GetEquipmentMaxLevel(1);
    Owned().collection.clear();
    Gain(Kind::MarsBelt, 1, level, 3);
    Press({"MergeScreen/SortByLevel"});
    Active<MergeEquipmentScreen>().at(0)->MergeAllBtn();
    // Checked while the results are still on show, so the merge must be saved at once and not when
    // the player continues.
    ExpectSave("/equipments/collection/0/tier", "2");
    ExpectSave("/equipments/collection/0/level", std::to_string(level));
    WaitFor("Continue");
    // Three belts make one item, so a second tile would be a leftover of an earlier press.
    EXPECT_EQ(Active<SGatchaChestRewardDisplayer>().size(), 1u);
    Continue();
  }
  EXPECT_EQ(Reports("MergeEquipment"), kPresses);
}

TEST_F(HeroScreenTest, MergeAllIsGreyedAndTakesNoTapWhileNothingCanBeMerged) {
  const auto offered = [] {
    const std::vector<std::string> buttons = Screen::Buttons();
    return std::ranges::any_of(buttons,
                               [](const std::string& b) { return b.ends_with("MergeAllButton: Merge All"); });
  };
  Gain(Kind::MarsBelt, 1, 1, 2);
  Events().OnGoNowAchievement(AchievementType::MergeEquipment);
  Wait(0.3);
  EXPECT_FALSE(offered()) << "two of the three that a merge takes";
  Gain(Kind::MarsBelt, 1);
  Press({"MergeScreen/SortByLevel"});
  EXPECT_TRUE(offered());
  Tap("MergeAllButton");
  WaitFor("Continue");
  Continue();
  EXPECT_FALSE(offered()) << "once all is merged";
}

TEST_F(HeroScreenTest, AnEvolutionOfThreeAfterOneOfTwoShowsAllThree) {
  // Evolving the first belt to tier 5 takes one other, which shows two tiles. Going on to tier 6
  // takes both belts that are left, which shows three.
  Gain(Kind::MarsBelt, 4, 1, 4);
  Press({"HeroTab", "MergeButton", "Candidate#1", "Candidate#2", "EvolveButton"});
  EXPECT_EQ(Active<SIngredientEquipment>().size(), 2u);
  Continue();
  Press({"Candidate#1", "Candidate#2", "Candidate#3"});
  // Tapped without Press, to look at the tiles after a quarter of a second. The third one was not
  // used the first time and must by now be as visible and as large as the others.
  Tap("EvolveButton");
  Wait(0.25);
  ASSERT_EQ(Active<SIngredientEquipment>().size(), 3u);
  for (const auto& tile : Active<SIngredientEquipment>()) {
    EXPECT_EQ(tile->canvasGroup->Alpha(), 1);
    EXPECT_GT(tile->Object().LocalScale().x, 0.6f);
  }
}

TEST_F(HeroScreenTest, AWornMergeTileShowsItsBadgeItsStepAndItsTag) {
  // A worn Legend item above the first Legend tier, so that badge, step and tag all have a reason
  // to show.
  const auto worn = std::make_shared<Equipment>(Kind::StiflingDagger, 1, 9);
  worn->isEquip = true;
  Owned().equiping.push_back(worn);
  Press({"HeroTab", "MergeButton"});
  const auto tiles = Active<SEquipmentMerge>();
  const auto tile = std::ranges::find_if(tiles, [&](const auto& each) { return each->equipment == worn; });
  ASSERT_NE(tile, tiles.end());
  Widget* const marks[] = {&*(*tile)->bgCategory, &*(*tile)->subTierImage, &*(*tile)->equipedTag};
  // An inactive mark could pass the overlap check without being seen, so being shown is checked
  // first.
  for (const Widget* mark : marks) EXPECT_TRUE(mark->Object().IsActiveInHierarchy());
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b)
      EXPECT_FALSE(marks[a]->ScreenRect().Overlaps(marks[b]->ScreenRect())) << a << b;
  }
}

TEST_F(HeroScreenTest, AWornItemOfAHugeLevelGivesWhatItGivesAtTheHighestLevel) {
  // Launches anew with this level written straight into the save, since upgrading could not reach
  // such a number. The last check below makes sure that the text depends on the level at all;
  // without it, two equal texts would prove little.
  const auto damageShownAt = [this](int level) {
    Kill();
    PatchSave(fmt::format(
        R"({{"equipments": {{"equiping": [{{"type": 1000, "level": {}, "isEquip": true}}]}}}})", level));
    LaunchIntoMain();
    Wait(1);
    Press({"HeroTab"});
    return Active<SHeroState>().at(0)->textDamage->Text();
  };
  const std::string atHighest = damageShownAt(Equipment::kHighestLevel);
  EXPECT_EQ(damageShownAt(INT_MAX), atHighest);
  EXPECT_NE(damageShownAt(1), atHighest);
}

// The remote tables come a few frames after the save has been read, at every launch.
TEST_F(HeroScreenTest, ALevelBoughtUnderARemoteCapOutlivesTheNextLaunch) {
  // Takes the shipped table and raises the first cap by 10, so that the remote table differs from
  // the shipped one in that number alone.
  auto table = nlohmann::json::parse(assets.Read("config/equipment_config.json"));
  const int shippedCap = table["maxLevel"][0];
  table["maxLevel"][0] = shippedCap + 10;
  settings.remoteConfigUrl = "https://host/config";
  http.server = [&](const HttpRequest&) {
    // The table travels as a string inside the outer JSON, hence the two dumps. The server gives
    // the same answer to any request, so the second launch receives the raised cap too.
    return FakeHttpClient::Ok(nlohmann::json{{"equipment_config", table.dump()}}.dump());
  };
  Kill();
  PatchSave(
      fmt::format(R"({{"equipments": {{"collection": [{{"type": 3012, "level": {}}}]}}}})", shippedCap));
  LaunchIntoMain();
  Wait(1);
  // Just the coins for one upgrade at the shipped cap. The level it buys is above what the shipped
  // table allows, so cutting levels to the cap before the remote table is in would lose it.
  DataController().SetCoin(shippedCap * 1000);
  Owned().Blueprint(EquipmentCategory::Belt).amount = shippedCap;
  Press({"HeroTab", "BagItem", "UpgradeButton"});
  ASSERT_EQ(Owned().collection.at(0)->level, shippedCap + 1);

  Kill();
  LaunchIntoMain();
  Wait(1);
  EXPECT_EQ(Owned().collection.at(0)->level, shippedCap + 1);
}

TEST_F(HeroScreenTest, TheMergeScreenOpensOverABillionMaterialsOfEachKindAndTakesOne) {
  std::string counters;
  // Twelve counters of a billion each: creating an instance for each unit would exhaust time and
  // memory, so the screen has to work from the amounts.
  for (int i = 0; i < 12; ++i) counters += fmt::format("{}{{\"amount\": 1000000000}}", i ? "," : "");
  Kill();
  PatchSave(fmt::format(R"({{"equipments": {{"materials": [{}], "collection": [
      {{"type": 6005, "tier": 2}}, {{"type": 5009, "tier": 5}}, {{"type": 6010, "tier": 7, "level": 3}}]}}}})",
                        counters));
  LaunchIntoMain();
  Wait(1);
  Press({"HeroTab"});
  Expect("x1000000000");

  Tap("MergeButton");
  // One frame, not a wait: the screen must be up right after the tap.
  Frame();
  Expect("Choose an item");
  ASSERT_EQ(Owned().collection.size(), 3u);
  // The Epic and the Legend item find their ingredients among the materials, the Good one none.
  for (const auto& item : Owned().collection)
    EXPECT_EQ(item->isEvolable, item->tier >= kEpicTier) << item->tier;

  // The Legend boots list the other shoes, locked, and a hundred of the materials.
  Press({"Candidate#1"});
  Expect("Needs 1 more: plain Legend item or material");
  const auto tiles = Active<SEquipmentMerge>();
  const auto listed =
      std::ranges::count_if(tiles, [](const auto& tile) { return tile->Object().Name() == "Candidate"; });
  EXPECT_EQ(listed, 2 + 100);
  // The first two entries are the locked shoes, so the third is the first material.
  Press({"Candidate#3", "EvolveButton"});
  Continue();
  // One unit leaves the counter that was used and none its neighbour. The boots climb from tier 7
  // to 8 and keep their level.
  ExpectSave("/equipments/materials/11/amount", "999999999");
  ExpectSave("/equipments/materials/10/amount", "1000000000");
  ExpectSave("/equipments/collection/0/tier", "8");
  ExpectSave("/equipments/collection/0/level", "3");
}

}  // namespace
}  // namespace quarnix
