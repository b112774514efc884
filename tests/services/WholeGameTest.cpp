/*
 * Plays the game from the home screen by taps, stick and waiting, to check the cheat menu, tables
 * sent from a remote host and the interstitial ads. Settings and tables are patched before
 * OpenHome, which launches the game; PLAY then leads into a run. One fixture serves three suites
 * through aliases, so their helpers are shared while their results are listed apart.
 */
#include <gmock/gmock.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "battle/alien/SNewBoss.h"
#include "battle/stats/PlayerProperties.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "engine/scene/Scene.h"
#include "playtest/Playtest.h"
#include "scenes/battle/combat/BossFrame.h"
#include "services/test_tools/Cheat.h"

namespace quarnix {
namespace {

class WholeGameTest : public testing::Test, public Playtest, public ServiceAccess {
 protected:
  void OpenHome() {
    PatchSave(R"({"firstTimeOpen": true})");
    Launch();
    WaitFor("PLAY");
    Wait(2);
  }

  // Leaves the stick held, so the player keeps moving; Touch lets go of it again.
  void StartRun() {
    Tap("PLAY");
    Wait(3);
    HoldStick({1, 0});
    Wait(1);
  }

  void Touch() {
    HoldStick({1, 0});
    Wait(1);
    ReleaseStick();
  }

  void OpenCheatMenu() {
    TapWithTwoFingers();
    Wait(0.5);
  }
};

using TestToolsTest = WholeGameTest;
using RemoteTablesTest = WholeGameTest;
using InterstitialsTest = WholeGameTest;

TEST_F(TestToolsTest, TheMenuStopsTheGameAndSetsTheSwitches) {
  settings.cheatMenuDeviceIds = {device.id};
  OpenHome();
  ExpectNo("Count:");
  OpenCheatMenu();
  // A second opening must not stack a second menu: the single Close further down has to remove it
  // and bring the time scale from 0 back to 1.
  OpenCheatMenu();
  EXPECT_EQ(GetTime().Scale(), 0);

  const Cheat& cheat = *GameInstance().cheat;
  Tap("Exp per orb/Switch");
  Tap("Exp per orb/Field");
  Type("7x");
  Tap("Immortal/Switch");
  EXPECT_TRUE(cheat.enableExpCheat && cheat.enablePlayerImmortal);
  EXPECT_FALSE(cheat.enableUserExpCheat || cheat.enablePiggyBankSale);
  // The field takes the 7 and drops the x, which puts the 7 behind the digits 100.
  EXPECT_EQ(cheat.expAmount, 1007);

  Tap("Close");
  Wait(0.5);
  ExpectNo("Cheats");
  EXPECT_EQ(GetTime().Scale(), 1);
}

TEST_F(TestToolsTest, TheMenuLeavesTheRunsTimeStandingWhereItStood) {
  settings.cheatMenuDeviceIds = {device.id};
  PatchTable("gameplay_config", R"({"bonusUpgradeRate": 0, "bonusUpgradeRateSpecial": 0})");
  struct Hold {
    std::string_view name;
    std::function<void()> take, letGo;
    /// Where the two fingers come down: not on the stick, whose touch would start the run.
    std::string_view fingers;
  };
  // Each entry stops time in its own way, and closing the cheat menu must not undo that. The order
  // counts: only the first touch starts the run, so that entry leads, and the others need a
  // running game to stop.
  const Hold holds[] = {
      {"before the first touch", [] {}, [this] { Touch(); }, "PauseButton"},
      {"the pause menu", [this] { Tap("PauseButton"); }, [this] { Tap("Resume"); }, "Paused"},
      {"a level-up", [this] { GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp}); },
       [this] { Tap("SkillCard1"); }, "Choose a skill"},
  };
  OpenHome();
  Tap("PLAY");
  Wait(3);
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.name);
    hold.take();
    Wait(1);
    const double heldAt = GetTime().Now();
    TapWithTwoFingersAt(Screen::Locate(hold.fingers));
    Tap("Close");
    Wait(1);
    // Compared exactly, since not even one frame of game time may pass until the hold itself is
    // let go.
    EXPECT_EQ(GetTime().Now(), heldAt);
    hold.letGo();
    Wait(1);
    EXPECT_GT(GetTime().Now(), heldAt);
  }
  // From the menu over a pause, the win still comes.
  Tap("PauseButton");
  OpenCheatMenu();
  Tap("Win chapter");
  WaitFor("Return");
}

TEST_F(TestToolsTest, DamageReachesTheLiveBossAndAPausedGameShowsNoFrames) {
  // Here the device is let in by the test_ids table and not by the settings.
  PatchTable("test_ids", R"({"ids": ["playtest"]})");
  OpenHome();
  StartRun();
  const auto boss = Instantiate<SNewBoss>(
      [](Scene& scene) { return BuildBossFrame(scene, "Boss", "bosses/ramhorn").boss; });
  boss->Object().SetActive(true);
  boss->alienProperties.health = 1000;
  OpenCheatMenu();
  Wait(0.5);
  // While the menu stops time, the frame counter reads 00, in exactly one text.
  EXPECT_EQ(std::ranges::count(Screen::Texts(), "00"), 1);
  Expect("Boss: ");

  // Read afresh and not taken as 1000, because the run went on until the menu stopped it.
  const float health = boss->alienProperties.health;
  Tap("Damage boss");
  EXPECT_EQ(boss->alienProperties.health, health - 50);
  boss->Object().SetActive(false);
  ExpectNo("Boss: ");
  // An inactive boss takes no damage: from 1000, the first tap leaves 950 and this one leaves it
  // there.
  Tap("Damage boss");
  EXPECT_EQ(boss->alienProperties.health, health - 50);
}

TEST_F(RemoteTablesTest, ARemoteTableChangesTheNextRun) {
  // Sends the game's own table with one value changed, so the rest of the run keeps its usual
  // numbers.
  auto table = nlohmann::json::parse(assets.Read("config/player_config.json"));
  table["baseSpeed"] = 9.5;
  settings.remoteConfigUrl = "https://host/config";
  http.server = [&](const HttpRequest&) {
    return FakeHttpClient::Ok(nlohmann::json{{"player_config", table.dump()}}.dump());
  };
  OpenHome();
  StartRun();
  // 9.5 has an exact float form, so the comparison needs no tolerance.
  EXPECT_EQ(GetPlayerProperties().speed, 9.5f);
}

TEST_F(InterstitialsTest, EachOfTheThreeMomentsShowsOneAndTheGameGoesOnAfterIt) {
  settings.cheatMenuDeviceIds = {device.id};
  // With no cooldown and a quota of 9, three ads can follow each other within one short run of
  // chapter 1.
  PatchTable("ads_control_setting", R"({"interstitialStartChapter": [1], "adsCooldown": [0]})");
  PatchTable("ads_setting",
             R"({"adsSettings": [{"adsName": "interstitial", "adsQuota": 9, "adsCooldown": 0}]})");
  PatchTable("gameplay_config", R"({"bonusUpgradeRate": 0, "bonusUpgradeRateSpecial": 0})");
  const auto watchAfter = [this](std::string_view button) {
    // Loads an ad right before each moment, so that there is one to show.
    App().GetPorts().ads->LoadInterstitial();
    Tap(button);
    Expect("Ad - ends");
    // Outlasts the ad, so the steps that follow also prove that the game goes on after it.
    Wait(6);
    ExpectNo("Ad - ends");
  };

  OpenHome();
  watchAfter("PLAY");
  HoldStick({1, 0});
  Wait(1);
  ReleaseStick();
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
  Wait(1);
  watchAfter("SkillCard1");
  OpenCheatMenu();
  Tap("Win chapter");
  WaitFor("Return");
  Wait(2);
  watchAfter("Return");
  WaitFor("PLAY");

  std::vector<std::string> sources;
  for (const AnalyticsEvent& event : analytics.events) {
    // The source is read as the event's last parameter and has to be a string; a parameter added
    // behind it would break this.
    if (event.name == "Ad_full") sources.push_back(std::get<std::string>(event.parameters.back().value));
  }
  EXPECT_THAT(sources, testing::ElementsAre("Start", "Level Up", "End"));
}

}  // namespace
}  // namespace quarnix
