/*
 * Builds small widget trees under a canvas, then checks where boxes, rows, columns, grids and
 * texts end up. Most tests read positions through FrameOf, in screen pixels counted down from the
 * top left corner, while a box's offset and a widget's Place count upwards, as Place does from the
 * middle of the screen. Several tests change a widget after its first measurement and measure
 * again with no frame in between, so a layout must be brought up to date when it is read. The text
 * tests at the end work on RichText directly, without widgets.
 */
#include "engine/graphics/Font.h"
#include "engine/widgets/WidgetTweens.h"
#include "support/WidgetTest.h"

namespace quarnix {
namespace {

Ref<Widget> AddArranged(ObjectHandle parent, const Layout& layout, const Box& box) {
  Ref<Widget> widget = AddGroup(parent, "Arranged", box);
  widget->layout = layout;
  return widget;
}

using LayoutTest = WidgetTest;

/// Left, top, width and height on the screen, to the nearest pixel.
using Frame4 = std::array<long, 4>;

Frame4 FrameOf(const Ref<Widget>& widget) {
  const Rect rect = widget->ScreenRect();
  return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
          std::lround(rect.Size().y)};
}

Ref<Widget> AddBlock(ObjectHandle parent, Vec2 size) { return AddGroup(parent, "Block", {.size = size}); }

// The screen is 1080 by 1920. A margin pushes a box in from its anchor, so the right-hand one
// starts at 1080 - 100 - 32 = 948, and it narrows a filling box on both sides: 1080 - 2 * 32 =
// 1016. A share scales what kFill takes: 0.25 * 1080 = 270.
TEST_F(LayoutTest, BoxesKeepToTheirAnchors) {
  const std::pair<Box, Frame4> cases[] = {
      {{.size = {100, 50}}, {490, 935, 100, 50}},
      {{.anchor = Anchor::TopLeft, .offset = {10, -20}, .size = {100, 50}}, {10, 20, 100, 50}},
      {{.anchor = Anchor::BottomRight, .size = {100, 50}, .margin = 32}, {948, 1838, 100, 50}},
      {{.anchor = Anchor::Top, .size = {kFill, 120}, .margin = {32, 8}}, {32, 8, 1016, 120}},
      {{.anchor = Anchor::Left, .size = Vec2(kFill), .share = {0.25f, 1}}, {0, 0, 270, 1920}},
      {{.minSize = {88, 88}}, {496, 916, 88, 88}},
  };
  for (const auto& [box, expected] : cases) EXPECT_EQ(FrameOf(AddGroup(canvas, "Box", box)), expected);
}

// The canvas always holds at least 1080 by 1920 units, and the side with room to spare grows. At
// 1536 by 2048 the height decides: 1536 * 1920 / 2048 = 1440 units of width.
TEST(CanvasScalingTest, TheWholeDesignShowsFromNineToTwentyToThreeToFour) {
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 1200}, {1080, 2400}}, {{540, 960}, {1080, 1920}}, {{1536, 2048}, {1440, 1920}}};
  for (const auto& [screen, expected] : cases) {
    VirtualMachine machine({.screenWidth = int(screen.x), .screenHeight = int(screen.y)});
    machine.Launch();
    EXPECT_LT(glm::distance(AddCanvas(CurrentScene().Create("Canvas"))->GetWidget().Size(), expected), 0.01f);
  }
}

// Of 620, the fixed block takes 300 and two gaps take 20, which leaves 300 to split 1 to 2 into
// 100 and 200. The floating badge takes neither room nor a gap.
TEST_F(LayoutTest, ARowSharesWhatIsLeftByWeightAndClosesUpOverHiddenChildren) {
  const auto row = AddArranged(canvas, Layout::Row(10), {.anchor = Anchor::TopLeft, .size = {620, 100}});
  const auto fixed = AddBlock(row, {300, 40});
  const auto one = AddBlock(row, Vec2(kFill));
  const auto two = AddGroup(row, "Two", {.size = Vec2(kFill), .share = {2, 1}});
  const auto badge = AddGroup(row, "Badge", {.anchor = Anchor::TopRight, .size = Vec2(20), .floating = true});
  EXPECT_EQ(FrameOf(fixed), (Frame4{0, 30, 300, 40}));
  EXPECT_EQ(FrameOf(one), (Frame4{310, 0, 100, 100}));
  EXPECT_EQ(FrameOf(two), (Frame4{420, 0, 200, 100}));
  EXPECT_EQ(FrameOf(badge), (Frame4{600, 0, 20, 20}));

  // A hidden child gives up its gap as well as its width: 620 - 300 - 10 = 310.
  one->SetVisible(false);
  EXPECT_EQ(FrameOf(two), (Frame4{310, 0, 310, 100}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextEvenBeforeItIsShown) {
  const auto column = AddArranged(canvas, Layout::Column(20), {.size = {400, kFit}});
  column->SetVisible(false);
  column->layout.padding = 30;
  AddBlock(column, {100, 100});
  // A child without a widget must add no height and no gap to the sums below.
  column->Object().AddChild("BehaviourOnly");
  const auto label = AddLabel(column, "Short", {.size = 40, .wrap = true});
  EXPECT_FLOAT_EQ(column->Size().y, 30 + 100 + 20 + 50 + 30);

  label->SetText("wwwwwww wwwwwww wwwwwww");
  // Padding leaves 400 - 2 * 30 = 340 for the text, where the three words need a line of 50 each.
  EXPECT_EQ(label->Size(), Vec2(340, 150));
  EXPECT_FLOAT_EQ(column->Size().y, 30 + 100 + 20 + 150 + 30);
}

// Three cells and two gaps fill 320 exactly, so the fourth starts a second line and the height is
// 100 + 10 + 100 = 210. Alone on its line, it is centred by default: (320 - 100) / 2 = 110.
TEST_F(LayoutTest, AGridFillsItsWidthAndAlignsItsLastLine) {
  const auto grid = AddArranged(canvas, Layout::Grid(Vec2(100), Vec2(10)),
                                {.anchor = Anchor::TopLeft, .size = {320, kFit}});
  Ref<Widget> last;
  for (int i = 0; i < 4; ++i) last = AddGroup(grid, "Cell");
  EXPECT_FLOAT_EQ(grid->Size().y, 210);
  EXPECT_EQ(FrameOf(last), (Frame4{110, 110, 100, 100}));

  grid->layout.align = Anchor::TopLeft;
  // Lines now stack upwards from the bottom, so the last line is the top one.
  grid->layout.startCorner = Anchor::BottomLeft;
  EXPECT_EQ(FrameOf(last), (Frame4{0, 0, 100, 100}));
}

TEST_F(LayoutTest, APlaceMeansTheSamePointUnderAnyParent) {
  const auto target = AddGroup(canvas, "Target", {.anchor = Anchor::TopRight, .size = Vec2(80)});
  EXPECT_EQ(target->Place(), Vec2(500, 920));

  const auto turned = AddArranged(AddCanvas(Create()), Layout::Row(0), {.anchor = Anchor::Bottom});
  // Scale and roll make the parent's own coordinates differ from the canvas's, so the flier
  // arrives only if the tween converts the place. (500, 920) from the middle is (540 + 500, 960 -
  // 920) on the screen.
  turned->Object().SetLocalScale(0.5f);
  turned->Object().SetRoll(30);
  const auto flier = AddBlock(turned, Vec2(40));
  TweenPlace(*flier, std::nullopt, target->Place(), {.seconds = 0.2f});
  Wait(0.3);
  EXPECT_LT(glm::distance(flier->ScreenRect().Centre(), Vec2(1040, 40)), 0.01f);
}

TEST_F(LayoutTest, ALongTextShrinksAndSaysWhenEvenThatFails) {
  const float width = Font::Current().Width("Continue", 40);
  // The icon keeps its 100, which leaves the label 0.8 of the width it needs at size 40, so it
  // shrinks to 32.
  const auto row = AddArranged(canvas, Layout::Row(0), {.size = {100 + width * 0.8f, 80}});
  const auto icon = AddBlock(row, Vec2(100, 80));
  const auto label = AddLabel(row, "Continue", {.size = 40});
  EXPECT_FLOAT_EQ(icon->Size().x, 100);
  EXPECT_NEAR(label->ShownSize(), 32, 0.01f);
  EXPECT_FALSE(label->Overflows());

  label->SetText("Continue the battle");
  // Shrinking stops at 24; a text still too wide at that size reports an overflow.
  EXPECT_NEAR(label->ShownSize(), 24, 0.01f);
  EXPECT_TRUE(VisibleLabels().at(0).overflows);
}

TEST_F(LayoutTest, ANumberIsNotPartedFromTheWordAfterIt) {
  struct Case {
    std::string_view text, firstLine;
    std::vector<std::string> lines;
  };
  // Each limit just fits firstLine, so breaking at the last space that fits would leave the number
  // at the line's end. "+1." closes a sentence and may stay there. In the last case every space
  // follows a number, so nothing can be broken and the line runs over its limit.
  const Case cases[] = {
      {"Cooldown -0.1 s.", "Cooldown -0.1", {"Cooldown", "-0.1 s."}},
      {"Back every 10 minutes", "Back every 10", {"Back every", "10 minutes"}},
      {"Bolts +1. Damage", "Bolts +1.", {"Bolts +1.", "Damage"}},
      {"1 2 3 wwwwwwwwwwwwwwwwwwww", "1", {"1 2 3 wwwwwwwwwwwwwwwwwwww"}},
  };
  Font& font = Font::Current();
  for (const auto& [text, firstLine, expected] : cases) {
    RichText rich;
    rich.Parse(text);
    std::vector<RichText::Line> lines;
    // The extra 1% keeps rounding from pushing firstLine over the limit.
    rich.Break(font, font.Width(firstLine, 1) * 1.01f, lines);
    std::vector<std::string> broken;
    for (const RichText::Line& line : lines)
      broken.push_back(rich.Plain().substr(line.begin, line.end - line.begin));
    EXPECT_EQ(broken, expected) << text;
  }
}

TEST(RichTextTest, ColourTagsAreTakenOutAndEverythingElseStays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<color=#25FF00>Attack:</color> +5", "Attack: +5"},
      {"<COLOR=#ff000080>a</Color><color=Yellow>b", "ab"},
      {"1 < 2 </color>", "1 < 2 </color>"},
      {"<color=#12>a<color=#GGGGGG>b<color=", "<color=#12>a<color=#GGGGGG>b<color="},
  };
  RichText text;
  for (const auto& [marked, plain] : cases) {
    // One object parses every case, so Parse must forget the last text. The colour left open in
    // the second case would otherwise swallow the stray closing tag of the third.
    text.Parse(marked);
    EXPECT_EQ(text.Plain(), plain);
  }

  // A closing tag returns to the colour around it, so "d" is red again and "e" has none.
  text.Parse("a<color=red>b<color=blue>c</color>d</color>e");
  std::vector<std::optional<Color>> colors;
  for (const RichText::Run& run : text.Runs()) colors.push_back(run.color);
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  EXPECT_EQ(colors, (std::vector<std::optional<Color>>{std::nullopt, red, blue, red, std::nullopt}));
}

}  // namespace
}  // namespace quarnix
