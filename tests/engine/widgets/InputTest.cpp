#include "support/WidgetTest.h"

namespace quarnix {
namespace {

constexpr Vec2 kMiddle{540, 960};

class InputTest : public WidgetTest {
 protected:
  using WidgetTest::WidgetTest;

  /// A button that adds its name to `clicks`.
  Ref<Button> AddButton(ObjectHandle parent, std::string name, const Box& box = {.size = {300, 100}}) {
    Ref<Button> button = MakeButton(AddGroup(parent, name, box));
    AddLabel(button, name);
    button->onClick.Add(button, [this, name] { clicks += name; });
    return button;
  }

  Ref<FloatingStick> AddStick() {
    auto stick =
        canvas->Object().AddChild("Stick").Add<FloatingStick>("effects/stick_base", "effects/stick_knob");
    stick->onPressed.Add(stick, [this] { ++presses; });
    return stick;
  }

  void SetKey(Key key, bool down) {
    input.Push(KeyInput{key, down});
    Frame();
  }

  std::string clicks;
  int presses = 0;
};

TEST_F(InputTest, OnlyAPressLiftedOnALiveButtonClicks) {
  const auto button = AddButton(canvas, "A");
  const std::function<void()> spoilers[] = {
      [&] { Touch(Phase::Up, {0, 0}); },       [&] { Touch(Phase::Cancel, kMiddle); },
      [&] { button->SetInteractable(false); }, [&] { button->SetVisible(false); },
      [&] { canvas->SetInteractable(false); }, [&] { App().GoToBackground(), App().ReturnToForeground(); },
  };
  for (const auto& spoil : spoilers) {
    Touch(Phase::Down, kMiddle);
    spoil();
    Touch(Phase::Up, kMiddle);
    button->SetInteractable(true);
    button->SetVisible(true);
    canvas->SetInteractable(true);
    Wait(0.2);
    EXPECT_EQ(button->GetWidget().ScreenRect().Size(), Vec2(300, 100));
  }
  EXPECT_EQ(clicks, "");

  Touch(Phase::Down, kMiddle, 0);
  Touch(Phase::Down, kMiddle, 1);
  EXPECT_EQ(GetWidgets().FingersDown(), 2);
  Touch(Phase::Up, kMiddle, 1);
  Touch(Phase::Up, kMiddle, 0);
  EXPECT_EQ(clicks, "A");
}

TEST_F(InputTest, APressAtTheVeryEdgeClicksThoughTheButtonGivesWay) {
  AddButton(canvas, "A");
  const Vec2 edge = kMiddle + Vec2(148, 0);
  Touch(Phase::Down, edge);
  Wait(0.3);
  Touch(Phase::Up, edge);
  EXPECT_EQ(clicks, "A");
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnScreen) {
  const auto events = AddGroup(canvas, "Area")->Object().Add<PointerEvents>();
  events->onDown.Add(events, [this] { canvas->Object().Destroy(); });
  events->onClick.Add(events, [this] { clicks = "late"; });
  Drag(kMiddle, {100, 0});
  EXPECT_FALSE(canvas);
  EXPECT_EQ(clicks, "");
}

TEST_F(InputTest, TheTopCanvasTakesTheTapAndALiftedOneRisesAboveAPopup) {
  const auto popup = AddCanvas(Create("Popup"));
  const auto bar = AddCanvas(AddButton(canvas, "Bar"));
  AddBackdrop(popup, kBlack);
  Tap(kMiddle);
  EXPECT_EQ(clicks, "");
  EXPECT_TRUE(VisibleLabels().at(0).covered);
  EXPECT_TRUE(Tappables().empty());
  EXPECT_FALSE(TapPointOf(bar->Object()));

  bar->SetSorting(true, 4);
  EXPECT_EQ(Tappables().at(0).text, "Bar");
  Tap(TapPointOf(VisibleLabels().at(0).label->Object()).value());
  EXPECT_EQ(clicks, "Bar");

  bar->SetSorting(false, 4);
  canvas->planeDistance = 8;
  Tap(kMiddle);
  EXPECT_EQ(clicks, "BarBar");
}

TEST_F(InputTest, AFrameTakesOneClick) {
  // The first click of a frame may change the screen, and the other taps of the frame were aimed at the
  // screen before it: two fingers lifted together, or one finger that taps twice. Whether the click opens a
  // popup over both buttons, one with a button under the fingers or one that waits for its turn, the other
  // tap must neither tap what now lies below it nor anything that the player has not seen.
  const Vec2 left = kMiddle - Vec2(300, 0), right = kMiddle + Vec2(300, 0);
  using Frames = std::vector<std::vector<PointerInput>>;
  const Frames cases[] = {
      {{{Phase::Down, 0, left}, {Phase::Down, 1, right}}, {{Phase::Up, 0, left}, {Phase::Up, 1, right}}},
      {{{Phase::Down, 0, left}, {Phase::Up, 0, left}, {Phase::Down, 0, right}, {Phase::Up, 0, right}}},
      {{{Phase::Down, 0, left}, {Phase::Up, 0, left}, {Phase::Down, 0, left}, {Phase::Up, 0, left}}},
  };
  enum class Opens { Backdrop, Button, NothingYet };
  for (const Opens opens : {Opens::Backdrop, Opens::Button, Opens::NothingYet}) {
    for (const Frames& frames : cases) {
      clicks.clear();
      std::vector<Ref<Canvas>> popups;
      std::vector<Ref<Button>> buttons;
      for (const auto& [name, x] : {std::pair{"A", -300.0f}, std::pair{"B", 300.0f}}) {
        buttons.push_back(AddButton(canvas, name, {.offset = {x, 0}, .size = {300, 100}}));
        buttons.back()->onClick.Add(buttons.back(), [&] {
          if (opens == Opens::NothingYet) return;
          popups.push_back(AddCanvas(Create("Popup")));
          if (opens == Opens::Backdrop) AddBackdrop(popups.back(), kBlack);
          if (opens == Opens::Button) AddButton(popups.back(), "P", {.size = {1000, 100}});
        });
      }
      for (const std::vector<PointerInput>& frame : frames) {
        for (const PointerInput& pointer : frame) input.Push(pointer);
        Frame();
      }
      EXPECT_EQ(clicks, "A") << int(opens) << ", " << frames.size() << " frames, " << frames[0].size()
                             << " steps in the first";
      // What the next frame shows takes taps again.
      Tap(left);
      EXPECT_EQ(clicks, opens == Opens::Backdrop ? "A" : opens == Opens::Button ? "AP" : "AA");
      for (const Ref<Button>& button : buttons) button->Object().Destroy();
      for (const Ref<Canvas>& popup : popups) popup->Object().Destroy();
      Frame();
    }
  }
}

TEST_F(InputTest, TheClickOfAFrameLeavesTheStickAndTheDragsOfItsOtherFingers) {
  // A thumb that comes down on the stick or a list in the frame of a click, or a still touch of the stick
  // lifted before it, is no second click, and a finger that is held must work for as long as it is held.
  const auto stick = AddStick();
  const auto view = AddScrollView(canvas, Axis::Vertical, 0, {.offset = {0, -400}, .size = {300, 200}});
  for (const char* name : {"C", "D", "E", "F"}) AddButton(view->Content(), name);
  AddButton(canvas, "A");
  const Vec2 thumb{200, 1700}, list = kMiddle + Vec2(0, 400);

  input.Push(PointerInput{Phase::Down, 0, kMiddle});
  input.Push(PointerInput{Phase::Up, 0, kMiddle});
  input.Push(PointerInput{Phase::Down, 1, thumb});
  input.Push(PointerInput{Phase::Down, 2, list});
  Frame();
  for (int step = 1; step <= 10; ++step) {
    input.Push(PointerInput{Phase::Move, 1, thumb + Vec2(13 * step, 0)});
    input.Push(PointerInput{Phase::Move, 2, list - Vec2(0, 10 * step)});
    Frame();
  }
  EXPECT_EQ(clicks, "A");
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(stick->Direction(), Vec2(1, 0));
  EXPECT_GT(view->Scroll(), 50) << "the list follows the finger";
  Touch(Phase::Up, thumb + Vec2(130, 0), 1);
  Touch(Phase::Up, list - Vec2(0, 100), 2);

  input.Push(PointerInput{Phase::Down, 1, thumb});
  input.Push(PointerInput{Phase::Up, 1, thumb});
  input.Push(PointerInput{Phase::Down, 0, kMiddle});
  input.Push(PointerInput{Phase::Up, 0, kMiddle});
  Frame();
  EXPECT_EQ(clicks, "AA");
  EXPECT_EQ(presses, 2);
}

TEST_F(InputTest, AThumbThatStaysDownHoldsTheStickOnceWhatCoveredItIsGone) {
  // A thumb put on the stick in the frame of a click that opens a popup over it, one that rests on a popup
  // over the stick, and one that holds the stick while it is hidden: each leans the stick once the popup
  // has closed or the stick shows again, and clicks no button that it was not aimed at.
  const Vec2 thumb{200, 1700};
  enum class Cover { ClickedPopup, RestingOnPopup, HiddenStick };
  for (const Cover cover : {Cover::ClickedPopup, Cover::RestingOnPopup, Cover::HiddenStick}) {
    SCOPED_TRACE(int(cover));
    clicks.clear();
    presses = 0;
    const auto stick = AddStick();
    const auto button = AddButton(canvas, "A");
    Ref<Canvas> popup;
    const auto open = [&popup] {
      popup = AddCanvas(Create("Popup"));
      AddBackdrop(popup, kBlack);
    };
    button->onClick.Add(button, open);
    if (cover == Cover::ClickedPopup) {
      for (const Phase phase : {Phase::Down, Phase::Up}) input.Push(PointerInput{phase, 0, kMiddle});
      input.Push(PointerInput{Phase::Down, 1, thumb});
      Frame();
    } else {
      if (cover == Cover::RestingOnPopup) open();
      Touch(Phase::Down, thumb, 1);
      if (cover == Cover::HiddenStick) stick->Object().SetActive(false);
      Frame();
    }
    if (popup) popup->Object().Destroy();
    stick->Object().SetActive(true);
    Frame();
    // The first move of a thumb that comes down anew puts the stick under it.
    Touch(Phase::Move, thumb + Vec2(2, 0), 1);
    Touch(Phase::Move, thumb + Vec2(stick->reach, 0), 1);
    EXPECT_GT(stick->Direction().x, 0.98f);
    EXPECT_EQ(presses, cover == Cover::HiddenStick ? 2 : 1);
    // Nor does a thumb that rested on a popup over a button click it as it lifts there.
    Touch(Phase::Up, thumb, 1);
    EXPECT_FALSE(stick->IsHeld());
    open();
    Touch(Phase::Down, kMiddle, 1);
    popup->Object().Destroy();
    Frame();
    Touch(Phase::Move, kMiddle + Vec2(5, 0), 1);
    Touch(Phase::Up, kMiddle + Vec2(5, 0), 1);
    EXPECT_EQ(clicks, cover == Cover::ClickedPopup ? "A" : "");
    stick->Object().Destroy();
    button->Object().Destroy();
    Frame();
  }
}

TEST_F(InputTest, ScrollingCancelsTheClickAndAMaskHidesFromTaps) {
  const auto view = AddScrollView(canvas, Axis::Vertical, 0, {.size = {300, 200}});
  for (const char* name : {"A", "B", "C", "D"}) AddButton(view->Content(), name);
  Tap(kMiddle + Vec2(0, 150));
  EXPECT_EQ(VisibleLabels().size(), 2u);
  Drag(kMiddle + Vec2(0, 50), {0, -100}, 0.5);
  EXPECT_EQ(clicks, "");

  Drag(kMiddle + Vec2(0, 50), {0, 5});
  EXPECT_EQ(clicks, "C");
}

TEST_F(InputTest, TheStickFloatsToTheFingerAndIgnoresASecond) {
  const auto stick = AddStick();
  Touch(Phase::Down, {200, 500});
  EXPECT_EQ(stick->Base().ScreenRect().Centre(), Vec2(200, 500));
  Touch(Phase::Move, {200 + stick->reach / 2, 500});
  EXPECT_EQ(stick->Direction(), Vec2(0.5f, 0));

  Touch(Phase::Down, kMiddle, 1);
  Touch(Phase::Move, {0, 0}, 1);
  Touch(Phase::Up, {0, 0}, 1);
  Touch(Phase::Move, {200, 0});
  EXPECT_EQ(stick->Direction(), Vec2(0, 1));
  Touch(Phase::Up, {200, 0});
  EXPECT_EQ(stick->Direction(), Vec2(0));
  EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, KeysMoveTheStickUnlessAPopupCoversIt) {
  const auto stick = AddStick();
  const auto backdrop = AddBackdrop(canvas, kBlack);
  SetKey(Key::Left, true);
  EXPECT_EQ(presses, 0);

  backdrop->SetVisible(false);
  SetKey(Key::Up, true);
  EXPECT_EQ(stick->Direction(), Normalized(Vec2(-1, 1)));
  EXPECT_EQ(presses, 1);

  App().GoToBackground();
  App().ReturnToForeground();
  Frame();
  EXPECT_EQ(stick->Direction(), Vec2(0));
}

TEST_F(InputTest, AFieldTakesDigitsUntilATapElsewhere) {
  const auto face = AddGroup(canvas, "Field", {.size = {300, 100}});
  const auto label = AddLabel(face, "");
  const auto field = face->Object().Add<NumberField>(label, "Amount");
  int entered = 0;
  field->onValueChanged.Add(field, [&](int value) { entered = value; });
  EXPECT_EQ(label->Text(), "Amount");

  Tap(face);
  input.Push(TextInput{"12a-3999999999999"});
  SetKey(Key::Backspace, true);
  Tap(Vec2(0));
  input.Push(TextInput{"7"});
  Frame();
  EXPECT_EQ(entered, 12399999);
  EXPECT_EQ(label->Text(), "12399999");
}

TEST_F(InputTest, ADropdownOpensOnTheScreenAndClosesOnAChoice) {
  const auto face = AddGroup(canvas, "Choice", {.anchor = Anchor::Bottom, .size = {300, 100}});
  const auto dropdown = face->Object().Add<Dropdown>(
      AddLabel(face, ""), std::vector<std::string>{"One", "Two", "Three"}, Picture());
  int chosen = -1;
  dropdown->onValueChanged.Add(dropdown, [&](int value) { chosen = value; });
  Tap(face);
  ASSERT_EQ(Tappables().back().text, "Three");
  Tap(Tappables().back().point);
  EXPECT_EQ(chosen, 2);
  ASSERT_EQ(VisibleLabels().size(), 1u);
  EXPECT_EQ(VisibleLabels()[0].text, "Three");
}

TEST_F(InputTest, AToggleShowsItsMarkAndReportsOnlyTaps) {
  const auto toggle = AddGroup(canvas, "Switch")->Object().Add<Toggle>();
  toggle->onMark = AddGroup(toggle, "Mark");
  toggle->onValueChanged.Add(toggle, [this](bool on) { clicks += on ? "on" : "off"; });
  toggle->SetOn(true);
  Tap(toggle);
  EXPECT_EQ(clicks, "off");
  EXPECT_FALSE(toggle->onMark->IsVisible());
}

/// As in a window, which shows every frame, of a machine that cannot keep up.
class ShownFramesTest : public InputTest {
 protected:
  ShownFramesTest() : InputTest({.slowFrameSeconds = 0.25}) {}
};

TEST_F(ShownFramesTest, APressAfterAResizeLandsOnWhatIsThereNow) {
  // At half the size, A lies where B was.
  AddButton(canvas, "A");
  AddButton(canvas, "B", {.offset = {-270, 480}, .size = {300, 100}});
  std::string expected;
  // However many frames, shown or held, have passed since the window was resized.
  for (int frames = 0; frames <= 8; ++frames) {
    Wait(1);
    display.Resize(540, 960);
    for (int i = 0; i < frames; ++i) Frame();
    Tap(Vec2(270, 480));
    expected += "A";
    EXPECT_EQ(clicks, expected) << frames << " frames after the resize";
    clicks = expected;
    display.Resize(1080, 1920);
  }
}

}  // namespace
}  // namespace quarnix
