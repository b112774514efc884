#include "battle/screens/SResurrectionPopup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"
#include "playtest/Screen.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

using Phase = PointerInput::Phase;

/// On a machine that cannot keep up, the player taps what the display showed while the next frame was being
/// made, and a popup that opens moves its buttons from one frame to the next.
class SlowTapTest : public RunTest {
 protected:
  SlowTapTest() : RunTest(1, {.screenWidth = 270, .screenHeight = 480, .slowFrameSeconds = 0.25}) {}

  void Start() {
    KillIfRunning();
    PatchSave(R"({"collectibles":[{"id":1,"amount":0},{"id":5,"amount":3}]})");
    PatchTable("gameplay_config", R"({"bonusUpgradeRate":0,"bonusUpgradeRateSpecial":0})");
    SetPreference("FirstTimeRevive", 1);
    SetEmptyTimeline();
    StartRun();
    Run().dieTime = 0;
  }

  void Open(YuxoMessageType message, std::string_view title, bool holdsStick) {
    if (holdsStick) HoldStick({1, 0});
    Frame();
    if (message == YuxoMessageType::OnPlayerRunOutOfHealth) Hero().playerProperties.health = 0;
    GetMessageManager().SendMessage({message});
    ASSERT_TRUE(WaitUntil([title] { return Screen::Shows(title); }));
    if (holdsStick) ReleaseStick();
  }

  /// A press and a release that come in one frame, or in two, once the popup has been up so many frames.
  void TapAfter(int frames, std::string_view target, bool inOneFrame) {
    for (int i = 0; i < frames; ++i) Frame();
    AwaitShownFrame();
    TapShown(Screen::Locate(target), inOneFrame);
  }

  /// The revive offer at the player's death, so many deaths into the run, until its countdown shows 0.
  bool OpenUntilZeroShows(int diedBefore = 0) {
    Start();
    Run().dieTime = diedBefore;
    Open(YuxoMessageType::OnPlayerRunOutOfHealth, "Revive?", false);
    return WaitUntil([] { return Active<SResurrectionPopup>().front()->countdownText->Text() == "0"; });
  }

  /// As the player sees it in the last frame: the offer is there, in colour.
  static bool ShowsReviveOfferOpen() {
    const auto offers = Active<SResurrectionPopup>();
    if (offers.empty()) return false;
    const Widget& look = Widget::Of(*offers.front()->wrapper);
    const auto shown = GetWidgets().LayOut();
    const auto it = std::ranges::find(shown, &look, &ShownWidget::widget);
    return it != shown.end() && !it->appearance.greyed;
  }

  /// A tap on what the display shows now.
  void TapShown(Vec2 at, bool inOneFrame) {
    if (!inOneFrame) return TapAt(at);
    Frame();
    input.Push(PointerInput{Phase::Down, 0, at});
    input.Push(PointerInput{Phase::Up, 0, at});
    Frame();
  }
};

TEST_F(SlowTapTest, EveryTapOnAPopupThatOpensIsTaken) {
  // 200 tries: the revive offer at each of its first 10 frames, and each card of the level-up menu at each of
  // its first 5, with a press that outlasts a frame and one that does not, and with the stick held or not.
  // Each popup opens twice, since its first frame shows only once its pictures are ready.
  for (const bool inOneFrame : {false, true}) {
    for (const bool holdsStick : {false, true}) {
      for (int frames = 0; frames < 10; ++frames) {
        Start();
        for (int death = 1; death <= 2; ++death) {
          Open(YuxoMessageType::OnPlayerRunOutOfHealth, "Revive?", holdsStick);
          TapAfter(frames, "CardRevive", inOneFrame);
          Wait(1);
          EXPECT_GT(Hero().playerProperties.health, 0) << "revive " << death << " after " << frames
                                                       << " frames" << (inOneFrame ? ", in one frame" : "");
        }
      }
      for (const std::string_view card : {"SkillCard1", "SkillCard2", "SkillCard3"}) {
        for (int frames = 0; frames < 5; ++frames) {
          Start();
          for (int levelUp = 1; levelUp <= 2; ++levelUp) {
            Open(YuxoMessageType::OnPlayerLevelUp, "Choose a skill", holdsStick);
            TapAfter(frames, card, inOneFrame);
            Wait(2);
            EXPECT_FALSE(Screen::Shows("Choose a skill"))
                << card << " " << levelUp << " after " << frames << " frames"
                << (inOneFrame ? ", in one frame" : "");
          }
        }
      }
    }
  }
}

TEST_F(SlowTapTest, ATapOnAFrameThatShowsTheReviveOfferOpenRevives) {
  // Each frame in turn from the first that shows 0 to the offer's end is tapped, with a press that outlasts a
  // frame and one that does not. Every frame that shows the offer open takes the tap, the last too, whose tap
  // comes in after the countdown's end; the frame in which it ends shows the offer given up.
  for (const bool inOneFrame : {false, true}) {
    int open = 0, givenUp = 0;
    for (int frames = 0;; ++frames) {
      ASSERT_TRUE(OpenUntilZeroShows());
      // Where the button stands until the offer closes.
      const Vec2 at = Screen::Locate("CardRevive");
      for (int i = 0; i < frames; ++i) Frame();
      AwaitShownFrame();
      if (Active<SResurrectionPopup>().empty()) break;
      const bool wasOpen = ShowsReviveOfferOpen();
      ++(wasOpen ? open : givenUp);
      TapShown(at, inOneFrame);
      Wait(1);
      EXPECT_EQ(Hero().playerProperties.health > 0, wasOpen)
          << "tapped " << frames << " frames after 0 showed" << (inOneFrame ? ", in one frame" : "");
    }
    // The frames that show 0 with time left, at a tenth of a second of countdown a frame.
    EXPECT_GE(open, 4);
    EXPECT_GE(givenUp, 1);
  }

  // One that slides off the button and lifts elsewhere lets the offer run out.
  ASSERT_TRUE(OpenUntilZeroShows());
  const Vec2 at = Screen::Locate("CardRevive");
  input.Push(PointerInput{Phase::Down, 0, at});
  Wait(1);
  EXPECT_TRUE(Screen::Shows("Revive?"));
  input.Push(PointerInput{Phase::Move, 0, at + Vec2(0, 200)});
  input.Push(PointerInput{Phase::Up, 0, at + Vec2(0, 200)});
  EXPECT_TRUE(WaitUntil([] { return Active<SResurrectionPopup>().empty(); }, 2));
  EXPECT_EQ(Hero().playerProperties.health, 0);
}

TEST_F(SlowTapTest, AnAdTappedOnTheLastFrameThatShowsTheReviveOfferOpenStopsItsCountdown) {
  // An ad closed before its reward, and the first of two that are watched: either way the offer stays open,
  // in colour, until it is answered.
  for (const int diedBefore : {0, 1}) {
    ASSERT_TRUE(OpenUntilZeroShows(diedBefore));
    const Vec2 at = Screen::Locate("AdRevive");
    // The countdown ends in this frame, so the display shows at most the one before, with the offer open.
    ASSERT_TRUE(WaitUntil([] { return !ShowsReviveOfferOpen(); }));
    input.Push(PointerInput{Phase::Down, 0, at});
    input.Push(PointerInput{Phase::Up, 0, at});
    Frame();
    ASSERT_TRUE(ads.CoversScreen()) << "after " << diedBefore << " deaths";
    if (diedBefore == 0) Tap("CloseAd");
    ASSERT_TRUE(WaitUntil([this] { return !ads.CoversScreen(); }));
    Wait(10);
    EXPECT_TRUE(Screen::Shows(diedBefore == 0 ? "1/1" : "2/2")) << "after " << diedBefore << " deaths";
    EXPECT_TRUE(ShowsReviveOfferOpen()) << "after " << diedBefore << " deaths";
    EXPECT_EQ(Hero().playerProperties.health, 0) << "after " << diedBefore << " deaths";
  }
}

}  // namespace
}  // namespace quarnix
