/*
 * Starts each wait from a patched save, moves the wall clock with the game open or killed, and
 * compares the countdown on the screen and the payout with what the clock allows. A table of waits
 * feeds the two parameterised tests, each row bringing its own way to begin the wait and to read
 * it. The other tests pin down energy and the free gems with exact amounts. The clock and the save
 * must be set before the launch, and the probes look into the running game, so they work only once
 * it is on the right screen.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "playtest/Playtest.h"
#include "progression/energy/SEnegyAutoFiller.h"
#include "progression/offline/OfflineEarning.h"
#include "shop/chests/ChestPanels.h"
#include "shop/currency/CurrencyPanels.h"
#include "shop/offers/LimitedTimeOfferController.h"
#include "shop/offers/OfferViews.h"
#include "support/ClockMoves.h"

// Every wait that the game keeps on the wall clock, against the clock going back, or put right after a save
// that was played ahead of time: none shows or lasts longer than its period, and what is due at its end
// comes.
namespace quarnix {
namespace {

using namespace std::chrono;
using Services = ServiceAccess;

/// "09:59", "End in: 23:59:59", "Free Timer: 1:2:3", "01.23:59:59"; none for a text without a time.
std::optional<seconds> TimeIn(const std::string& text) {
  // Days and hours are optional and the match is tied to the end of the text, so leading words are
  // skipped. "09:59" first tries 09 as hours, finds no third number and falls back to minutes. A
  // text with anything after the time yields none.
  static const std::regex kTime(R"((?:(\d+)\.)?(?:(\d+):)?(\d+):(\d+)$)");
  std::smatch match;
  if (!std::regex_search(text, match, kTime)) return std::nullopt;
  // A part that is absent counts as 0. "01.23:59:59" becomes 86400 + 82800 + 3540 + 59 = 172799 s,
  // one second short of 48 hours.
  const auto field = [&](int i) { return match[i].matched ? std::stoll(match[i].str()) : 0; };
  return days(field(1)) + hours(field(2)) + minutes(field(3)) + seconds(field(4));
}

// A hidden label counts as no wait, since it may still hold the text of an earlier one.
std::optional<seconds> TimeIn(const Ref<Label>& label) {
  if (!label || !label->IsVisible()) return std::nullopt;
  return TimeIn(label->PlainText());
}

// Looks in the current scene at every call and throws if nothing is there, so that a wrong screen
// fails the test with a message. Don't keep the reference across a Kill and a launch, which build
// the scene anew.
template <class T>
T& Find() {
  T* found = Services::GameInstance().GetScene().Find<T>();
  if (!found) throw std::runtime_error("not on the screen");
  return *found;
}

// The epic panel also answers to a search for SChestPanel, so a test of the normal chest could
// silently read the wrong countdown. The cast catches that.
SChestPanel& NormalChest() {
  auto& panel = Find<SChestPanel>();
  if (dynamic_cast<SEpicChestPanel*>(&panel)) throw std::runtime_error("the epic chest came first");
  return panel;
}

// Most saved starts are in this unit, but the start of the energy refill is in Unix time. The two
// must not be mixed.
double SinceOrigin(LocalTime time) { return Utils::ConvertToOriginalTime(time); }

// Builds the JSON for a save in which the listed functions are open: {2, 4} gives two entries
// joined by a comma. Doubled braces are how fmt writes a single one.
std::string Unlocked(std::initializer_list<int> functions) {
  std::string states;
  for (const int id : functions) {
    if (!states.empty()) states += ", ";
    states += fmt::format(R"({{"id": {}, "lockState": 1, "notificationEnable": false}})", id);
  }
  return fmt::format(R"({{"firstTimeOpen": true, "functionLockSateData": {{"lockStates": [{}]}}}})", states);
}

// Takes finished JSON objects, separated by commas if there are several. Each caller here passes
// all its preferences in one call.
std::string Preferences(std::string_view entries) {
  return fmt::format(R"({{"preferences": [{}]}})", entries);
}

// Function ids for Unlocked. Every save here opens kMain, and adds the one whose button or panel
// the test reads.
constexpr int kMain = 2, kShop = 4, kOfflineEarning = 7, kLimitedOffer = 10;

// One row of the table. The probes take no game as an argument: they reach the running one through
// the services, so they may be called only after Open.
struct TimedThing {
  const char* name;
  // Zero stands for a wait that never began: its prize must be there at once, and no countdown may
  // show.
  seconds period;
  /// Patches the save so that the wait began at that moment.
  std::function<void(Playtest&, LocalTime)> begin;
  // Makes Open go on to the shop tab, where the panels that the probes look for are.
  bool isInShop = false;
  /// The wait on the screen, or none once it is over.
  std::function<std::optional<seconds>()> shown;
  /// What the end of the wait brings has come.
  std::function<bool()> hasCome;
  /// It comes at once on another day, an earlier one too.
  bool isDaily = false;
};

// The period of a row must equal the cooldown that its begin patches into the table, such as 24h
// and 86400. The energy row has to stay first, because the reminder test takes it by index.
const TimedThing kThings[] = {
    {"energy", 10min,
     [](Playtest& game, LocalTime begun) {
       // 25 points are below the full tank of 30, so the refill runs, and a single point more is
       // enough for the wait to have come.
       game.PatchSave(Unlocked({kMain}));
       game.PatchSave(R"({"collectibles": [{"id": 4, "amount": 25}]})");
       game.PatchSave(Preferences(
           fmt::format(R"({{"key": "EnegyFillerKey", "value": {}}})", Utils::ConvertToUnixTime(begun))));
     },
     false, [] { return TimeIn(Find<SEnegyAutoFiller>().countdownText); },
     [] { return Services::DataController().Enegy() > 25; }},
    {"energy in a save that has no start of the refill", 10min,
     [](Playtest& game, LocalTime) {
       // The moment goes unused: with no start in the save, the refill has to begin its period at
       // the launch.
       game.PatchSave(Unlocked({kMain}));
       game.PatchSave(R"({"collectibles": [{"id": 4, "amount": 25}]})");
     },
     false, [] { return TimeIn(Find<SEnegyAutoFiller>().countdownText); },
     [] { return Services::DataController().Enegy() > 25; }},
    {"offline earnings and quick earn", 300s,
     [](Playtest& game, LocalTime begun) {
       game.PatchTable("gameplay_config", R"({"offlineEarningCooldownBySeconds": 300})");
       game.PatchSave(Unlocked({kMain, kOfflineEarning}));
       game.PatchSave(
           fmt::format(R"({{"offlineEarningData": {{"timeStartAfk": {}, "firstTimeCountdown": true}}}})",
                       SinceOrigin(begun)));
     },
     false,
     []() -> std::optional<seconds> {
       // The countdown string is read only while the count runs, as it would otherwise be taken
       // for a wait that is already over.
       if (!OfflineEarning::Data().isCounting) return std::nullopt;
       return TimeIn(Services::GameInstance().offlineEarning->CountdownString());
     },
     [] {
       // Both must hold: the count has ended and there is something to claim. The claim is asked
       // about only when the count is off.
       return !OfflineEarning::Data().isCounting &&
              Services::GameInstance().offlineEarning->ClaimOfflineCollectible().canClaim;
     }},
    {"free gems for an ad", 300s,
     [](Playtest& game, LocalTime begun) {
       game.PatchTable("gameplay_config", R"({"dailyGemCooldownBySeconds": 300})");
       game.PatchSave(Unlocked({kMain, kShop}));
       game.PatchSave(Preferences(fmt::format(
           R"({{"key": "StartTimeKey", "value": {}}}, {{"key": "BuyTime", "value": 2}},
              {{"key": "LastTime", "value": {}}})",
           SinceOrigin(begun), Utils::DayOfYear(begun))));
     },
     true, [] { return TimeIn(Find<SDailyShopGem>().countdownText); },
     [] { return Find<SDailyShopGem>().interactable; }},
    {"free gems never claimed", 0s,
     [](Playtest& game, LocalTime begun) {
       game.PatchSave(Unlocked({kMain, kShop}));
       game.PatchSave(
           Preferences(fmt::format(R"({{"key": "LastTime", "value": {}}})", Utils::DayOfYear(begun))));
     },
     true, [] { return TimeIn(Find<SDailyShopGem>().countdownText); },
     [] { return Find<SDailyShopGem>().interactable; }},
    {"free coins for an ad", 300s,
     [](Playtest& game, LocalTime begun) {
       // The one daily row: its prize comes back with a new day even if the 300 s are not over, so
       // the check for an early payout has to make an exception for it.
       game.PatchTable("gameplay_config", R"({"freeCoinCooldownBySeconds": 300})");
       game.PatchSave(Unlocked({kMain, kShop}));
       game.PatchSave(fmt::format(
           R"({{"shopData": {{"smallCoinPanelData": {{"lastDay": {}, "numberOfWatchedAds": 1, "startTime": {}}}}}}})",
           Utils::DayOfYear(begun), SinceOrigin(begun)));
     },
     true, [] { return TimeIn(Find<SSmallCoinPanel>().adsButtonText); },
     [] { return Find<SSmallCoinPanel>().adsButton->IsInteractable(); }, true},
    {"the normal chest for an ad", 24h,
     [](Playtest& game, LocalTime begun) {
       game.PatchTable("gameplay_config", R"({"armyCrateCooldownBySeconds": 86400})");
       game.PatchSave(Unlocked({kMain, kShop}));
       game.PatchSave(
           Preferences(fmt::format(R"({{"key": "NormalChest", "value": {}}})", SinceOrigin(begun))));
     },
     true, [] { return TimeIn(NormalChest().countdownText); },
     [] { return NormalChest().adsOpenButton->Object().IsActive(); }},
    {"the epic chest for an ad", 48h,
     [](Playtest& game, LocalTime begun) {
       game.PatchTable("gameplay_config", R"({"edfSupplyCooldownBySeconds": 172800})");
       game.PatchSave(Unlocked({kMain, kShop}));
       game.PatchSave(Preferences(fmt::format(R"({{"key": "EpicChest", "value": {}}})", SinceOrigin(begun))));
     },
     true, [] { return TimeIn(Find<SEpicChestPanel>().countdownText); },
     [] { return Find<SEpicChestPanel>().adsOpenButton->Object().IsActive(); }},
    {"the chests never opened for an ad", 0s,
     [](Playtest& game, LocalTime) {
       // Neither chest has a start in this save; the probes look at the epic one.
       game.PatchSave(Unlocked({kMain, kShop}));
     },
     true, [] { return TimeIn(Find<SEpicChestPanel>().countdownText); },
     [] { return Find<SEpicChestPanel>().adsOpenButton->Object().IsActive(); }},
    {"a limited-time offer", 24h,
     [](Playtest& game, LocalTime begun) {
       // What comes at the end here is no prize but a change of state: the offer closes and waits
       // to reopen.
       game.PatchTable("gameplay_config", R"({"limitedTimeOfferCooldownBySeconds": 86400})");
       game.PatchSave(Unlocked({kMain, kLimitedOffer}));
       game.PatchSave(fmt::format(R"({{"shopData": {{"limitedTimeOfferData": {{"currentOffetState": 0,
           "lastDay": {}, "startTime": {}}}}}}})",
                                  Utils::DayOfYear(begun), SinceOrigin(begun)));
     },
     false, [] { return TimeIn(Find<SLimitedTimeOfferButton>().countdownText); },
     [] { return LimitedTimeOfferController::Data().currentOffetState == OfferState::WaitToReopen; }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TimedThing. Without it, a failure would print the bytes of the row.
void PrintTo(const TimedThing& thing, std::ostream* out) { *out << thing.name; }

class ClockMovesTest : public testing::TestWithParam<TimedThing> {
 public:
  // Serves the first launch and those after a Kill alike. It is public and static so that the test
  // of the free gems can use it outside the fixture.
  static void Open(Playtest& game, const TimedThing& thing) {
    game.LaunchIntoMain();
    game.Wait(1);
    if (!thing.isInShop) return;
    game.Tap("ShopTab");
    game.Wait(0.5);
  }

  // Moves the clock but runs no frame, so an open game notices only during the next Wait.
  static void Pass(Playtest& game, seconds time) { game.clock.SetLocalNow(game.clock.LocalNow() + time); }
};

TEST_P(ClockMovesTest, NoWaitOutlastsItsPeriod) {
  const TimedThing& thing = GetParam();
  for (const bool isOpen : {false, true}) {
    for (const ClockMove& move : kClockMoves) {
      SCOPED_TRACE(
          fmt::format("{}, {} while the game is {}", thing.name, move.name, isOpen ? "open" : "closed"));
      Playtest game;
      // The clock stands at the start of the wait before the save is written and the game
      // launched, so the whole period lies ahead.
      game.clock.SetLocalNow(move.begun);
      thing.begin(game, move.begun);
      Open(game, thing);
      if (thing.period > 0s) {
        ASSERT_TRUE(thing.shown()) << "the wait did not begin";
      }
      if (isOpen) {
        game.clock.SetLocalNow(move.to);
        // Long enough for a tick of the running game to notice the move. In the other branch it is
        // the launch that has to cope with it.
        game.Wait(1.5);
      } else {
        game.Kill();
        game.clock.SetLocalNow(move.to);
        Open(game, thing);
      }
      // None is a valid answer here, for a period of zero or for a daily prize on another day.
      const std::optional<seconds> shown = thing.shown();
      if (shown) {
        EXPECT_LE(*shown, thing.period) << "the wait shows longer than its period";
      }
      // Nothing is paid for the time that the clock skipped.
      if (thing.period > 0s &&
          !(thing.isDaily && Utils::DayOfYear(move.to) != Utils::DayOfYear(move.begun))) {
        EXPECT_FALSE(thing.hasCome()) << "it came before its time";
      }
      if (isOpen) {
        // A launch halfway goes on with the wait that the move began, and does not begin it again.
        Pass(game, thing.period / 2);
        // With a period of 300 s the game restarts after 150 s. If the launch began the wait
        // again, 150 s would still be left at the end and the last check would fail. The second
        // part is a difference, so the halves add up exactly for an odd period too.
        game.Kill();
        Open(game, thing);
        Pass(game, thing.period - thing.period / 2);
      } else {
        // The launch after the move has already been tested above, so the period passes in one go.
        Pass(game, thing.period);
      }
      // With time for the tick that shows the end and the one that ends the count.
      game.Wait(2.5);
      EXPECT_TRUE(thing.hasCome()) << "nothing came at the end of the period; "
                                   << (thing.shown() ? fmt::format("{} s left", thing.shown()->count())
                                                     : "no wait");
    }
  }
}

// The reminder that the tank is full, which goes out as the game leaves the screen, counts from the refill's
// start as the clock moved it, and not from the one that lay ahead of the clock.
TEST(EnergyReminderTest, ComesNoLaterThanTheRefillAfterAMoveOfTheClock) {
  for (const ClockMove& move : kClockMoves) {
    SCOPED_TRACE(move.name);
    Playtest game;
    game.clock.SetLocalNow(move.begun);
    kThings[0].begin(game, move.begun);
    game.LaunchIntoMain();
    game.Wait(1);
    game.clock.SetLocalNow(move.to);
    // The running game must notice the move before it goes to the background, since that is when
    // the reminder is scheduled.
    game.Wait(1.5);
    game.Background();
    const auto full =
        std::ranges::find(game.notifier.scheduled, "The energy tank is full!", &Notification::title);
    ASSERT_NE(full, game.notifier.scheduled.end());
    // Five points are missing at ten minutes each. With the clock put back an hour and the old
    // start kept, the reminder would come after 110 minutes instead of 50.
    EXPECT_LE(duration_cast<minutes>(full->time - game.clock.LocalNow()).count(), 5 * 10) << "minutes ahead";
  }
}

TEST_P(ClockMovesTest, AJumpAheadEndsEveryWaitThatItPasses) {
  const TimedThing& thing = GetParam();
  if (thing.period == 0s) GTEST_SKIP() << "no wait";
  // A third of the period falls short of every wait and three days outlast the longest, 48 hours.
  // The two between end the short waits but not those of a day or more.
  const seconds jumps[] = {thing.period / 3, 15min, 3h, days(3)};
  for (const bool isOpen : {false, true}) {
    for (const seconds jump : jumps) {
      SCOPED_TRACE(fmt::format("{}, the clock {} min ahead while the game is {}", thing.name,
                               duration_cast<minutes>(jump).count(), isOpen ? "open" : "closed"));
      Playtest game;
      game.clock.SetLocalNow(kPlaytestStart);
      thing.begin(game, kPlaytestStart);
      Open(game, thing);
      ASSERT_TRUE(thing.shown()) << "the wait did not begin";
      if (isOpen) {
        Pass(game, jump);
        game.Wait(2.5);
      } else {
        game.Kill();
        Pass(game, jump);
        Open(game, thing);
      }
      // Once the wait is over there is no countdown left to measure.
      if (jump >= thing.period) {
        EXPECT_TRUE(thing.hasCome()) << "the wait outlasts its moment";
        continue;
      }
      EXPECT_FALSE(thing.hasCome()) << "it came before its time";
      const std::optional<seconds> shown = thing.shown();
      ASSERT_TRUE(shown) << "the wait is gone";
      // For 24 hours and a jump of 8, at most 16 hours and a second may show. The extra second
      // allows for rounding, and the time spent on launching only shortens the wait.
      EXPECT_LE(*shown, thing.period - jump + 1s) << "the jump is not counted";
    }
  }
}

// Each ten minutes that the clock passed pays its point, however it passed: with the game closed, or open on
// a machine that slept or a clock put ahead.
TEST(EnergyRefillTest, AJumpAheadPaysEveryEndedPeriod) {
  struct Jump {
    minutes ahead;
    int energy;
  };
  // Starting from 5 points, 9 minutes pay nothing, 35 pay three and 60 pay six. 25 hours would pay
  // 150, but the tank stops at 30.
  const Jump jumps[] = {{9min, 5}, {35min, 8}, {60min, 11}, {hours(25), 30}};
  for (const bool isOpen : {false, true}) {
    for (const Jump& jump : jumps) {
      SCOPED_TRACE(
          fmt::format("{} min ahead while the game is {}", jump.ahead.count(), isOpen ? "open" : "closed"));
      Playtest game;
      game.clock.SetLocalNow(kPlaytestStart);
      game.PatchSave(Unlocked({kMain}));
      game.PatchSave(R"({"collectibles": [{"id": 4, "amount": 5}]})");
      game.PatchSave(Preferences(fmt::format(R"({{"key": "EnegyFillerKey", "value": {}}})",
                                             Utils::ConvertToUnixTime(kPlaytestStart))));
      game.LaunchIntoMain();
      game.Wait(1);
      if (isOpen) {
        game.clock.SetLocalNow(game.clock.LocalNow() + jump.ahead);
        game.Wait(2.5);
      } else {
        game.Kill();
        game.clock.SetLocalNow(game.clock.LocalNow() + jump.ahead);
        game.LaunchIntoMain();
        game.Wait(1);
      }
      EXPECT_EQ(Services::DataController().Enegy(), jump.energy);
      // And the next period runs from the last point paid, or from now.
      const std::optional<seconds> shown = TimeIn(Find<SEnegyAutoFiller>().countdownText);
      // A full tank has no next period to show.
      if (jump.energy < 30) {
        ASSERT_TRUE(shown);
        EXPECT_LE(*shown, 10min);
      }
      // The clock has hardly moved since, so this launch must find the same amount: neither lost
      // nor paid a second time.
      game.Kill();
      game.LaunchIntoMain();
      EXPECT_EQ(Services::DataController().Enegy(), jump.energy) << "not saved";
    }
  }
}

// The day's last claim of free gems waits for the next midnight, wherever the clock goes meanwhile: set back
// on the same day it waits the longer, and on another day, an earlier one too, the day's claims are there
// again, the gift first.
TEST(FreeGemsTest, TheDaysLastClaimWaitsForMidnight) {
  // Midnight at the start of the day. The claim at 21:10 leaves 2 h 50 min, or 10200 s, until the
  // next one.
  const LocalTime day = floor<days>(kPlaytestStart);
  const LocalTime claimed = day + 21h + 10min, midnight = day + days(1);
  struct Move {
    const char* name;
    LocalTime to;
  };
  // The first five stay within the day and must go on waiting; the last three leave it and must
  // bring the claims back.
  const Move moves[] = {
      {"an hour back, as in autumn", claimed - 1h},
      {"back to the day's first minute", day + 1min},
      {"back twice", claimed - 2h},
      {"ahead by minutes", claimed + 20min},
      {"ahead to a minute before midnight", midnight - 1min},
      {"ahead past midnight", midnight + 30s},
      {"ahead by days", claimed + days(3)},
      {"a day back", claimed - days(1)},
  };
  for (const bool isOpen : {false, true}) {
    for (const Move& move : moves) {
      SCOPED_TRACE(fmt::format("the clock {} while the game is {}", move.name, isOpen ? "open" : "closed"));
      Playtest game;
      game.clock.SetLocalNow(claimed);
      game.PatchTable("gameplay_config", R"({"numberOfDailyGemInDay": 2})");
      game.PatchSave(Unlocked({kMain, kShop}));
      // With two a day in the table, these counters leave nothing to claim, which the assertion
      // after the launch confirms. RemainingToNextDay is right only for the moment of the claim.
      game.PatchSave(Preferences(fmt::format(
          R"({{"key": "StartTimeKey", "value": {}}}, {{"key": "RemainingToNextDay", "value": {}}},
             {{"key": "BuyTime", "value": 3}}, {{"key": "CountToNextDay", "value": 1}},
             {{"key": "LastTime", "value": {}}})",
          SinceOrigin(claimed), duration_cast<seconds>(midnight - claimed).count(),
          Utils::DayOfYear(claimed))));
      ClockMovesTest::Open(game, {.isInShop = true});
      // Looks the panel up at each use, because a relaunch replaces it.
      const auto gems = []() -> SDailyShopGem& { return Find<SDailyShopGem>(); };
      ASSERT_FALSE(gems().interactable);
      // Midnight itself already belongs to the next day.
      const bool isSameDay = move.to >= day && move.to < midnight;
      // Where the claims of the day are used up, or then a second move, back again.
      for (const LocalTime to : {move.to, move.to - 1h}) {
        if (isOpen) {
          game.clock.SetLocalNow(to);
          game.Wait(1.5);
        } else {
          game.Kill();
          game.clock.SetLocalNow(to);
          ClockMovesTest::Open(game, {.isInShop = true});
        }
        const std::string text = gems().countdownText->PlainText();
        // The number in brackets must not reach zero or go below it, on a new day either, so this
        // comes before the loop is left.
        EXPECT_EQ(text.find("(0)"), std::string::npos) << text;
        EXPECT_EQ(text.find("(-"), std::string::npos) << text;
        if (!isSameDay) break;
        EXPECT_FALSE(gems().interactable) << "a claim before midnight: " << text;
        const std::optional<seconds> shown = TimeIn(gems().countdownText);
        ASSERT_TRUE(shown) << text;
        // An hour back, at 20:10, the wait must show 3 h 50 min, or 13800 s, and not the 10200 s
        // that were saved. Two seconds either way cover the time that the test itself takes.
        EXPECT_NEAR(double(shown->count()), double(duration_cast<seconds>(midnight - to).count()), 2)
            << "not a wait for midnight";
        // From the day's first minute, another hour back would land on the day before, where the
        // claims are no longer used up.
        if (to - 1h < day) break;
      }
      if (isSameDay) {
        // Midnight comes, open or closed.
        if (isOpen) {
          // Two seconds before midnight and four of waiting let the day change under the running
          // game; the closed one is launched two seconds after it.
          game.clock.SetLocalNow(midnight - 2s);
          game.Wait(4);
        } else {
          game.Kill();
          game.clock.SetLocalNow(midnight + 2s);
          ClockMovesTest::Open(game, {.isInShop = true});
        }
      }
      EXPECT_TRUE(gems().interactable) << "no claim on a new day";
      EXPECT_EQ(gems().countdownText->PlainText(), "Free") << "not the day's gift";
      const int before = Services::DataController().Gem();
      game.Tap("FreeGems");
      // The gift pays its 30 gems straight from the tap, with no ad in between.
      EXPECT_EQ(Services::DataController().Gem(), before + 30);
    }
  }
}

// Runs both parameterised tests once for each row of the table.
INSTANTIATE_TEST_SUITE_P(EveryWait, ClockMovesTest, testing::ValuesIn(kThings),
                         [](const testing::TestParamInfo<TimedThing>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so "a
                           // limited-time offer" becomes "a_limited_time_offer". Names of rows
                           // must still differ after that.
                           std::string name = info.param.name;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace quarnix
