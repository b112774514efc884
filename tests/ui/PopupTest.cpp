/*
 * Checks how popups queue, open, close and report their closing, and how animated elements and
 * tooltips share those habits. Popups come from a small kit, are shown directly or through the
 * manager's queues, and are then found by their title text. Several tests stop game time to
 * separate what runs on it from what runs regardless.
 */
#include "scenes/kit/Kit.h"
#include "support/HomeTest.h"
#include "ui/Interaction.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

// Seconds that the tests allow for one popup to open, or to close and let the next one open.
constexpr double kPop = 0.25;

class PopupTest : public HomeTest {
 protected:
  static Ref<SPopupMenu> Make(std::string title) {
    return Instantiate<SPopupMenu>([&](Scene& scene) { return kit::Popup<SPopupMenu>(scene, title).popup; });
  }
  // Only adds the popup to the queue; nothing shows until DisplayPopupInQueue is called.
  static Ref<SPopupMenu> Queued(std::string title) {
    Ref<SPopupMenu> popup = Make(std::move(title));
    PopupMenuManager().AddPopupToQueue(popup);
    return popup;
  }
};

TEST_F(PopupTest, QueuedPopupsTakeTurnsAndOneDestroyedWhileWaitingIsSkipped) {
  int exits = 0;
  SPopupMenuManager& manager = PopupMenuManager();
  manager.OnPopupQueueExit = {&manager, [&] { ++exits; }};
  const auto first = Queued("First"), gone = Queued("Gone"), last = Queued("Last");
  Frame();
  EXPECT_FALSE(Shows("First"));

  manager.DisplayPopupInQueue();
  // The first has left the queue to be shown, so two of the three still wait.
  EXPECT_EQ(manager.PopupQueueLength(), 2);
  gone->Destroy();
  Wait(kPop);
  EXPECT_TRUE(Shows("First"));
  EXPECT_FALSE(Shows("Last"));

  Tap(first->Object().GetInChildren<Button>()->Object());
  Wait(kPop);
  EXPECT_FALSE(first);
  EXPECT_TRUE(Shows("Last"));
  // The exit callback belongs to the whole queue, not to each popup, and the last one is still
  // showing.
  EXPECT_EQ(exits, 0);

  last->Hide();
  Wait(kPop);
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(manager.DisplayingInQueue());
}

TEST_F(PopupTest, ClosingByTheButtonClicksOnce) {
  const auto popup = Make("Notice");
  popup->Display();
  Wait(kPop);
  Tap(popup->Object().GetInChildren<Button>()->Object());
  Wait(kPop);
  EXPECT_EQ(sound.plays["click_1"], 1);
  EXPECT_EQ(sound.plays["click_2"], 0);
}

TEST_F(PopupTest, TheBattleQueueStartsByItselfWhileTimeStands) {
  GetTime().SetScale(0);
  const auto popup = Make("Level up");
  // Unlike the other queue, this one needs no call to start it.
  PopupMenuManager().AddPopupToUpdateQueue(popup);
  Wait(kPop);
  EXPECT_TRUE(Shows("Level up"));
  EXPECT_EQ(popup->wrapper->LocalScale(), Vec3(1));
}

TEST_F(PopupTest, EachShowingClosesOnce) {
  int closes = 0;
  const auto popup = Make("Notice");
  popup->OnPopupClose = {popup, [&] { ++closes; }};
  popup->Display();
  // Hidden in the very frame it was displayed, before its opening could play, and still one close
  // is reported.
  popup->Hide();
  Wait(kPop);
  EXPECT_EQ(closes, 1);

  popup->Display();
  popup->Destroy();
  // The second Destroy must add nothing: one close from the first showing and one from this make
  // 2.
  popup->Destroy();
  EXPECT_EQ(closes, 2);
}

TEST_F(PopupTest, ADelayedPopupWaitsForGameTimeAndADelayedElementDoesNot) {
  GetTime().SetScale(0);
  const auto popup = Make("Later");
  const auto element = kit::Attach<SAnimAppearance>(kit::Hidden(kit::Text(home.stage, "Soon")));
  popup->DisplayAfter(0.5f);
  element->DisplayAfter(0.5f);
  // The clock moves on by a second but game time by none, so only the element's half second runs
  // out.
  Wait(1);
  EXPECT_TRUE(Shows("Soon"));
  EXPECT_FALSE(Shows("Later"));
  GetTime().SetScale(1);
  Wait(0.6);
  EXPECT_TRUE(Shows("Later"));
}

TEST_F(PopupTest, AnElementComesBackAtFullSizeHoweverItWasInterrupted) {
  const auto element = kit::Attach<SAnimAppearance>(kit::Text(home.stage, "Pop"));
  // Shown again 0.15 and 0.5 seconds after the hide began. Whatever scale the hide had reached
  // must not be taken for the full size.
  for (const double hiddenFor : {0.15, 0.5}) {
    element->HideWithAnimation();
    Wait(hiddenFor);
    element->Display();
    Wait(kPop);
    EXPECT_TRUE(Shows("Pop"));
    EXPECT_EQ(element->Object().LocalScale(), Vec3(1));
  }
}

TEST_F(PopupTest, ATooltipKeepsToTheScreenAndStaysUntilATapLandsElsewhere) {
  // Hidden until the button and the tooltip are both set, so the opener never shows half wired.
  // The bottom left corner is where a tooltip could run off the screen's left edge.
  const auto tile = kit::Hidden(kit::Pin(kit::Tile(home.stage), Anchor::BottomLeft));
  const auto opener = kit::Attach<TooltipButton>(tile);
  opener->button = kit::Tappable(tile, "Tile");
  opener->tooltip = kit::Tooltip(tile)->Object();
  tile->SetVisible(true);
  Tap(tile);
  // A second tap on the opener itself must not close the tooltip.
  Tap(tile);
  EXPECT_TRUE(opener->tooltip->IsActive());
  EXPECT_GE(Widget::Of(*opener->tooltip).ScreenRect().min.x, 0);
  Tap(home.banner);
  EXPECT_FALSE(opener->tooltip->IsActive());
}

}  // namespace
}  // namespace quarnix
