/*
 * Paints real frames and reads single pixels back as three hex digits, at points counted from the
 * middle of the screen with y downwards.
 */
#include "engine/widgets/Widgets.h"
#include "support/PaintTest.h"

namespace quarnix {
namespace {

class WidgetPaintingTest : public PaintTest {
 protected:
  Ref<Canvas> canvas = AddCanvas(Create("Canvas"));
};

// The mask ends 100 from the middle, and 0.6 * 255 = 153 is hex 99, read as 9. Lifting the inner
// canvas frees it from the mask but not from the fade.
TEST_F(WidgetPaintingTest, AGroupFadesAndMasksItsChildrenButNotALiftedCanvas) {
  const auto group = AddGroup(canvas, "Group", {.size = Vec2(200)});
  group->masks = true;
  group->SetAlpha(0.6f);
  const auto inner = AddCanvas(AddSolid(group, Color::Hex(0xFF0000), {.size = Vec2(400)}));
  Paint();
  EXPECT_EQ(At(90, 0), "900");
  EXPECT_EQ(At(110, 0), "000");

  inner->SetSorting(true, 4);
  Paint();
  EXPECT_EQ(At(90, 0), "900");
  EXPECT_EQ(At(110, 0), "900");
}

TEST_F(WidgetPaintingTest, FillsStopAtTheirShare) {
  // (12 - 10) / (18 - 10) fills a quarter of 400, from -200 to -100.
  const auto slider = AddSlider(canvas, Square("0000FF"), Square("00FF00"), {.size = {400, 40}});
  slider->SetMinValue(10);
  slider->SetMaxValue(18);
  slider->SetValue(12);
  const auto gauge = AddImage(canvas, Square("FF0000"), {.offset = {0, 300}, .size = {400, 200}});
  gauge->fillAmount = 0.5f;
  Paint();
  EXPECT_EQ(At(-110, 0), "0F0");
  EXPECT_EQ(At(-90, 0), "00F");
  EXPECT_EQ(At(-10, -290), "F00");
  EXPECT_EQ(At(10, -290), "000");
  EXPECT_EQ(At(-110, -290), "000") << "the picture keeps its aspect";
}

TEST_F(WidgetPaintingTest, ASpotlightAtScaleZeroCoversEverything) {
  // The hole is round: (60, 60) lies 85 from its centre, (80, 80) 113.
  const auto iris = canvas->Object().AddChild("Iris").Add<Spotlight>(Box{.size = Vec2(200)});
  Paint();
  EXPECT_EQ(At(60, 60), "000");
  EXPECT_EQ(At(80, 80), "FFF");
  EXPECT_EQ(At(-539, -959), "FFF");

  iris->Object().SetLocalScale(0);
  Paint();
  EXPECT_EQ(At(0, 0), "FFF");
}

}  // namespace
}  // namespace quarnix
