/*
 * Runs the ad controller against a fake ad network, an in-memory folder and a clock that the tests
 * set by hand. A test patches the setting tables or puts a framed ads_data.dat in place, starts
 * the game, reports views or shows ads, and then reads the counters back, compares the callbacks
 * that ran or asks the interstitial gate. Patched tables and prepared files go in before Start. A
 * view reaches the counter file only when a frame has run after it, so a test calls Frame before
 * it looks.
 */
#include "data/json/RecordJson.h"
#include "data/save/FramedText.h"
#include "engine/widgets/Image.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsController.h"
#include "services/ads/NativeAds.h"
#include "support/ClockMoves.h"

namespace quarnix {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Mood = FakeAdNetwork::Mood;

// The s suffix keeps the zero bytes inside the string; read as a plain C string it would end
// before its first character.
const std::string kStreamStart = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

class AdsTest : public ServicesTest {
 protected:
  static AdsController& Ads() { return GetAdsController(); }
  static bool GateIsOpen() { return Ads().IsInterstitialReady(DataFactory(), DataController()); }

  void SetRows(const std::string& rows) { PatchTable("ads_setting", R"({"adsSettings":)" + rows + "}"); }
  std::string StoredCounters() { return UnframeText(memory.files.at("ads_data.dat")); }
  void ShowVideo() { Ads().ShowVideoReward(Noting("earned "), Noting("closed ")); }
  void MoveClock(std::chrono::seconds by) { clock.SetLocalNow(clock.LocalNow() + by); }

  // The argument is patched over the defaults, so "{}" keeps start chapter 1 and a cooldown of 600
  // s in all four entries.
  void StartWithInterstitial(std::string_view control) {
    PatchTable("ads_control_setting",
               R"({"enableFullAds":1,"interstitialStartChapter":[1,1,1,1],"adsCooldown":[600,600,600,600]})");
    PatchTable("ads_control_setting", control);
    Start();
    Wait(31);
  }
};

TEST(FramedTextTest, LongTextsTakeMoreLengthBytesAndBrokenStreamsAreRefused) {
  const std::string text(300, 'x');
  // The length 300 is 2 * 128 + 44, written seven bits at a time from the low end: 44 with the
  // high bit set is 0xAC, and then 0x02.
  const std::string stream = kStreamStart + "\xAC\x02" + text + "\x0B";
  EXPECT_EQ(FrameText(text), stream);
  EXPECT_EQ(UnframeText(stream + "left over"), text);

  // In turn: no bytes, a wrong start, no length, no closing byte, another x where the closing byte
  // belongs, and a length with more bits than an int holds.
  for (const std::string& broken : {""s, "garbage"s, kStreamStart, stream.substr(0, stream.size() - 1),
                                    kStreamStart + "\x01xx", kStreamStart + "\xFF\xFF\xFF\xFF\xFF\x01"}) {
    EXPECT_THROW(UnframeText(broken), DataError);
  }
}

TEST_F(AdsTest, TheCounterFileHasItsExactBytes) {
  SetRows(R"([{"adsName":"a"}])");
  Start();
  // The JSON is 65 bytes long, less than 128, so the single byte 0x41 gives its length.
  EXPECT_EQ(memory.files.at("ads_data.dat"),
            kStreamStart +
                "\x41"
                R"({"adsCollection":[{"adsName":"a","adsCount":0,"adsTimeStamp":0}]})"
                "\x0B");

  // With the zone offset added to the local time, the stamp comes out as 86400, which is one day
  // in seconds after the start of 2000.
  clock.SetLocalNow(std::chrono::local_days(2000y / 1 / 2) + VirtualClock::kZoneOffset);
  const std::string before = StoredCounters();
  Ads().OnWatchAdsCompleted(AdsType::ArmyCrate);
  Ads().OnWatchAdsCompleted(AdsType::Revive);
  // The counts follow the save that the frame makes of what the views paid.
  EXPECT_EQ(StoredCounters(), before);
  Frame();
  // Only one of the two views belongs to row "a", so its count is 1, while the player's total
  // counts both.
  EXPECT_EQ(StoredCounters(), R"({"adsCollection":[{"adsName":"a","adsCount":1,"adsTimeStamp":86400}]})");
  EXPECT_EQ(Save().playerData.numberOfAdsWatched, 2);
}

TEST_F(AdsTest, CountersSurviveNewRowsAndABrokenFileStartsAfresh) {
  SetRows(R"([{"adsName":"new"},{"adsName":"old"}])");
  // The file knows only "old" and has bytes after its end. The result follows the order of the
  // table: "new" starts at 0, and "old" keeps its count and stamp.
  memory.files["ads_data.dat"] =
      FrameText(R"({"adsCollection":[{"adsName":"old","adsCount":3,"adsTimeStamp":5}]})") + "trailing";
  Start();
  Ads().OnWatchAdsCompleted("unknown");
  Frame();
  EXPECT_EQ(StoredCounters(), R"({"adsCollection":[{"adsName":"new","adsCount":0,"adsTimeStamp":0},)"
                              R"({"adsName":"old","adsCount":3,"adsTimeStamp":5}]})");

  // A number out of the range of its field, or too large for any double, costs only itself; a value of the
  // wrong kind, the whole file.
  const struct {
    std::string_view count, stamp;
    int counted;
  } kNumbers[] = {{"3", "1e400", 4}, {"1e400", "5", 1'000'000}, {"3e9", "5", 1'000'000}, {"3", R"("5")", 1}};
  // Each case adds one view to what was read. A lost stamp leaves the count, so 3 + 1 = 4; a count
  // past the range is held at 1,000,000, which the view does not raise; a stamp in quotes drops
  // the whole file, so 0 + 1 = 1.
  for (const auto& [count, stamp, counted] : kNumbers) {
    memory.files["ads_data.dat"] = FrameText(fmt::format(
        R"({{"adsCollection":[{{"adsName":"old","adsCount":{},"adsTimeStamp":{}}}]}})", count, stamp));
    Start();
    Ads().OnWatchAdsCompleted("old");
    Frame();
    EXPECT_EQ(FromJson<AdsDataCollection>(StoredCounters()).Find("old")->adsCount, counted) << count;
  }

  // A file far larger than any that the game writes is not read.
  const std::string huge =
      R"({"adsCollection":[{"adsName":"old","adsCount":3,"adsTimeStamp":5},{"adsName":")" +
      std::string(5 << 20, 'x') + R"("}]})";
  // The first text is framed well but is no JSON; the second is valid JSON of over 5 MiB whose
  // first row says 3. A count of 0 shows that nothing of it was used.
  for (const std::string& broken : {FrameText("{"), FrameText(huge)}) {
    memory.files["ads_data.dat"] = broken;
    log.lines.clear();
    Start();
    EXPECT_EQ(log.Count("Error: ads_data.dat"), 1);
    EXPECT_EQ(FromJson<AdsDataCollection>(StoredCounters()).Find("old")->adsCount, 0);
    EXPECT_LT(memory.files.at("ads_data.dat").size(), 1000u);
  }
}

// A count of the file at either end of an int comes back within its range, and a count below 0 lends the
// placement no views past its quota.
TEST_F(AdsTest, ACountOfTheFileAtEitherEndOfAnIntComesBackWithinItsRange) {
  SetRows(R"([{"adsName":"a","adsQuota":2,"adsCooldown":0}])");
  for (const std::int64_t end : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(end);
    memory.files["ads_data.dat"] = FrameText(
        fmt::format(R"({{"adsCollection":[{{"adsName":"a","adsCount":{},"adsTimeStamp":1e12}}]}})", end));
    Start();
    // The view later than now counts as one now, which keeps the count within the window.
    Ads().CanShowAds("a");
    // From the lowest int at most the two views of the quota may pass, and from the highest none
    // needs to. The clock moves before each check because even a cooldown of 0 must be exceeded,
    // not just reached.
    for (int view = 0; view < 3; ++view) {
      MoveClock(1s);
      if (!Ads().CanShowAds("a")) break;
      Ads().OnWatchAdsCompleted("a");
    }
    MoveClock(1s);
    EXPECT_FALSE(Ads().CanShowAds("a"));
    // One more view is reported although none is allowed, so that a count already at its top has
    // to stay there.
    Ads().OnWatchAdsCompleted("a");
    Frame();
    const int stored = FromJson<AdsDataCollection>(StoredCounters()).Find("a")->adsCount;
    EXPECT_GE(stored, 0);
    EXPECT_LE(stored, kMostCount);
  }
}

TEST_F(AdsTest, AQuotaHoldsUntilEighteenHoursAfterTheLastView) {
  SetRows(R"([{"adsName":"a","adsQuota":2,"adsCooldown":300}])");
  Start();
  Ads().OnWatchAdsCompleted("a");
  MoveClock(100s);
  // The 200 s that remain are 3 whole minutes.
  EXPECT_EQ(Ads().GetAdsCooldownSecond("a"), 200);
  EXPECT_EQ(Ads().GetAdsCooldown("a"), 3);
  MoveClock(200s);
  EXPECT_FALSE(Ads().CanShowAds("a"));
  MoveClock(1s);
  EXPECT_TRUE(Ads().CanShowAds("a"));

  // This second view uses up the quota of 2, so the 18 hours now decide instead of the 300 s. Both
  // limits still refuse at the exact moment and open one second later.
  Ads().OnWatchAdsCompleted("a");
  MoveClock(18h);
  EXPECT_FALSE(Ads().CanShowAds("a"));
  MoveClock(1s);
  EXPECT_TRUE(Ads().CanShowAds("a"));
}

TEST_F(AdsTest, AVideoPaysOnlyWhenItIsWatchedAndItsRewardComesInTime) {
  struct Case {
    Mood mood;
    // How late the reward comes, in seconds: 0.1 after the ad still pays, 0.6 does not.
    float rewardDelay;
    bool closedEarly;
    std::string calls;
  };
  Start();
  for (const Case& c :
       {Case{Mood::Working, 0, false, "earned closed "}, Case{Mood::Working, 0, true, "closed "},
        Case{Mood::Late, 0.1f, false, "earned closed "}, Case{Mood::Late, 0.6f, false, "closed "},
        Case{Mood::Failing, 0, false, "closed "}, Case{Mood::Unavailable, 0, false, ""}}) {
    calls.clear();
    ads.mood = c.mood;
    ads.rewardDelay = c.rewardDelay;
    EXPECT_EQ(Ads().IsRewardVideoAdsReady(), c.mood != Mood::Unavailable);
    ShowVideo();
    if (c.closedEarly) Tap("CloseAd");
    Wait(7);
    EXPECT_EQ(calls, c.calls) << "mood " << int(c.mood);
  }
}

TEST_F(AdsTest, AVideoPaysOnceAndNeverAnOwnerThatIsGone) {
  Start();
  ShowVideo();
  ASSERT_TRUE(WaitUntil([&] { return !ads.CoversScreen(); }));
  // This request comes just as the first ad leaves the screen and is not paid. The events sent by
  // hand below must not pay the first one again either.
  Ads().ShowVideoReward(Noting("second "), {});
  Wait(1);
  ads.onEvent(AdEvent::RewardedVideoRewarded);
  ads.onEvent(AdEvent::RewardedVideoClosed);
  Wait(1);
  EXPECT_EQ(calls, "earned closed ");

  SceneObject& asker = CurrentScene().Create("Asker");
  Ads().ShowVideoReward({asker, [] { FAIL() << "paid after its end"; }});
  asker.Destroy();
  Wait(7);
  EXPECT_FALSE(ads.CoversScreen());
}

TEST_F(AdsTest, AnAdHoldsBothClocksAndReportsItsImpression) {
  Start();
  const double gameTime = GetTime().Now(), realTime = GetTime().Now(TimeBase::Real);
  ShowVideo();
  Wait(2.5);
  Background();
  Wait(60);
  Foreground();
  // An ad is over within 7 s in the other tests, so a countdown that still shows 3 s proves that
  // the minute in the background did not count.
  Expect("reward in 3 s");
  EXPECT_EQ(GetTime().Now(), gameTime);
  EXPECT_EQ(GetTime().Now(TimeBase::Real), realTime);

  ads.onImpression({"net", "one", "unit", 0.0012});
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].parameters.back(), (AnalyticsParameter{"value", 0.0}));
  EXPECT_EQ(analytics.events[1], (AnalyticsEvent{"ad_impression",
                                                 {{"ad_platform", "ironSource"},
                                                  {"ad_source", "net"},
                                                  {"ad_unit_name", "one"},
                                                  {"ad_format", "unit"},
                                                  {"currency", "USD"},
                                                  {"value", 0.0012}}}));
}

TEST_F(AdsTest, TheGateRefusesEachKindOfPlayerForItsOwnReason) {
  struct Case {
    std::string_view control;
    int watched, removeAds;
    std::string_view reason;
  };
  // The watched count picks the entry of the four-value lists: 0 takes the first and 1 the second,
  // hence start chapter 4 in the fourth case. A count of 20 still passes, and 21 is refused.
  for (const Case& c :
       {Case{"{}", 20, 0, "user tier condition passed"}, Case{"{}", 21, 0, "total spended"},
        Case{"{}", 0, 1, "Remove ads condition failed"},
        Case{R"({"interstitialStartChapter":[1,4,4,4]})", 1, 0, "Lastest chapter 1; Start chapter 4"},
        Case{R"({"adsCooldown":[-1,0,0,0]})", 0, 0, "timestamp condition failed"}}) {
    StartWithInterstitial(c.control);
    Save().adsControllerData.totalWatchedAds = c.watched;
    DataController().SetRemoveAds(c.removeAds);
    EXPECT_EQ(GateIsOpen(), c.reason.ends_with("passed")) << c.reason;
    EXPECT_EQ(log.Count(c.reason), 1) << c.reason;
    Kill();
  }

  StartWithInterstitial(R"({"enableFullAds":0})");
  EXPECT_FALSE(GateIsOpen());
  // A device whose id is set as the test device passes even with full ads switched off.
  settings.adsTestDeviceId = device.id;
  EXPECT_TRUE(GateIsOpen());
}

TEST_F(AdsTest, AnInterstitialOutlastsASceneChangeAndStartsTheCooldown) {
  StartWithInterstitial("{}");
  App().LoadScene("Services");
  const Ref<AdsController> controller = Ads();
  SceneObject& trigger = CurrentScene().Create("Trigger");
  trigger.Add<BehaviourCore>()->DelayCall({controller, &AdsController::ShowInterstitial}, NextFrame());
  Wait(1);
  Expect("Ad - ends in");
  EXPECT_EQ(controller, &Ads());
  EXPECT_EQ(Save().playerData.numberOfAdsWatched, 1);

  Wait(35);
  EXPECT_FALSE(GateIsOpen());
  MoveClock(600s);
  EXPECT_TRUE(GateIsOpen());
}

// An interstitial that the clock has gone back behind was shown now: the next waits no longer than the
// cooldown.
TEST_F(AdsTest, NoMoveOfTheClockStretchesTheCooldownOfAnInterstitial) {
  for (const ClockMove& move : kClockMoves) {
    SCOPED_TRACE(move.name);
    clock.SetLocalNow(move.begun);
    StartWithInterstitial("{}");
    Ads().ShowInterstitial();
    Wait(35);
    // Compared as it stands, a stamp that now lies a day ahead would keep the gate shut for a day
    // and 600 s.
    clock.SetLocalNow(move.to);
    EXPECT_FALSE(GateIsOpen());
    MoveClock(600s);
    EXPECT_TRUE(GateIsOpen()) << log.lines.back();
    Kill();
  }
}

TEST_F(AdsTest, ANativeAdShowsOnlyWhileNativeAdsAreOn) {
  for (const bool on : {true, false}) {
    PatchTable("ads_control_setting", on ? R"({"enableNativeAds":1})" : R"({"enableNativeAds":0})");
    Start();
    const auto client = Instantiate<SNativeAdsClient>([](Scene& scene) {
      const auto widget = scene.Create("Native").Add<SNativeAdsClient>();
      widget->image = AddImage(widget, {});
      // The client switches its target objects, so the image is made one of them. Its picture
      // arrives with either setting; only the visibility follows the switch.
      widget->targetObjects = {widget->image->Object()};
      return widget;
    });
    Frame();
    EXPECT_TRUE(client->image->GetPicture());
    EXPECT_EQ(client->image->IsVisible(), on);
    Kill();
  }
}

}  // namespace
}  // namespace quarnix
