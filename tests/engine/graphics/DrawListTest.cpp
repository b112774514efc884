#include "engine/graphics/PixelPicture.h"
#include "support/PaintTest.h"

namespace quarnix {
namespace {

class DrawListTest : public PaintTest {
 protected:
  /// Paints and gives the number of batches.
  std::size_t PaintWith(std::function<void(DrawList&)> draw) {
    draw_ = std::move(draw);
    graphics.Paint();
    return graphics.BuildDrawList().Batches().size();
  }

  Picture Load(const std::string& name) { return graphics.Art().Load(name); }

  const Affine middle = Affine::Of(kMiddle);
  std::function<void(DrawList&)> draw_;
  Graphics graphics{assets, display, rasterizer, [this](DrawList& list) { draw_(list); }};
};

TEST_F(DrawListTest, PaintLightAndTextShareABatch) {
  Square("F00");
  const std::size_t batches = PaintWith([&](DrawList& list) {
    list.Draw(Load("test/F00"), middle);
    list.Fill({{0, 0}, {20, 20}}, middle, {.color = Color::Hex(0x00FF00), .additive = true});
    list.Fill({{-20, 0}, {0, 20}}, middle, {.color = Color::Hex(0x0000FF, 0.4f)});
    list.Draw(Load("test/F00"), Affine::Of(kMiddle + Vec2(200, 0)), {.finish = Finish::Grey});
    list.DrawText("Hi", {0, 200}, middle, {});
  });
  EXPECT_EQ(batches, 1);
  EXPECT_EQ(At(10, 10), "FF0");
  EXPECT_EQ(At(-10, 10), "906");
  EXPECT_EQ(At(200, 0), "444");
}

TEST_F(DrawListTest, AQuadJoinsAnEarlierBatchOfItsTextureOnlyIfNothingSinceOverlapsIt) {
  PixelPicture red, blue;
  std::ranges::fill(red.Edit(16, 16).pixels, Pixel{255, 0, 0, 255});
  std::ranges::fill(blue.Edit(16, 16).pixels, Pixel{0, 0, 255, 255});
  // Squares of 64 pixels, each on a texture of its own.
  const auto redAt = [&](float x) {
    return [&red, x](DrawList& list) {
      list.Draw(red.GetPicture(), Affine::Of(kMiddle + Vec2(x, 0), 0, Vec2(4)));
    };
  };
  const auto blueInTheMiddle = [&](DrawList& list) {
    list.Draw(blue.GetPicture(), Affine::Of(kMiddle, 0, Vec2(4)));
  };

  EXPECT_EQ(PaintWith([&](DrawList& list) {
              redAt(-100)(list);
              blueInTheMiddle(list);
              redAt(100)(list);
            }),
            2);
  EXPECT_EQ(At(-100, 0) + At(0, 0) + At(100, 0), "F0000FF00");

  EXPECT_EQ(PaintWith([&](DrawList& list) {
              redAt(-100)(list);
              blueInTheMiddle(list);
              redAt(30)(list);
            }),
            3);
  EXPECT_EQ(At(-100, 0) + At(-20, 0) + At(10, 0), "F0000FF00") << "the red that overlaps stays on top";
}

TEST_F(DrawListTest, ClipsNest) {
  PaintWith([&](DrawList& list) {
    list.PushClip({kMiddle, kMiddle + 100.0f});
    list.PushClip({kMiddle - 50.0f, kMiddle + 50.0f});
    list.Fill({Vec2(-200), Vec2(200)}, middle, {});
    list.PopClip();
    list.PopClip();
    list.Fill({Vec2(150), Vec2(160)}, middle, {});
  });
  EXPECT_EQ(At(0, 0) + At(49, 49) + At(155, 155), "FFFFFFFFF");
  EXPECT_EQ(At(-1, 10) + At(50, 10), "000000");
}

TEST_F(DrawListTest, ASliceKeepsItsMarginsAndASectorSweepsFromTwelve) {
  AddDrawing(
      "test/frame", Vec2(40),
      R"(<rect width="40" height="40" fill="#F00"/><rect x="10" y="10" width="20" height="20" fill="#00F"/>)",
      R"(data-slice="12 12 12 12")");
  PaintWith([&](DrawList& list) { list.DrawSliced(Load("test/frame"), {{0, 0}, {400, 100}}, middle); });
  EXPECT_EQ(At(8, 50) + At(13, 50) + At(386, 50) + At(392, 50), "F0000F00FF00");

  Square("0F0");
  PaintWith([&](DrawList& list) { list.DrawSector(Load("test/0F0"), {Vec2(-50), Vec2(50)}, 0.3f, middle); });
  EXPECT_EQ(At(45, -45) + At(45, 5), "0F00F0");
  EXPECT_EQ(At(45, 30) + At(-5, -45), "000000");
}

TEST_F(DrawListTest, TextStandsOnItsBaselineInsideItsOutline) {
  constexpr float kSize = 200;
  Font& font = graphics.GetFont();
  PaintWith([&](DrawList& list) {
    list.DrawText("I", {0, 0}, middle, {.size = kSize, .color = Color::Hex(0xFF0000), .grow = 10});
    EXPECT_FLOAT_EQ(list.DrawText("I é", {0, 0}, middle, {.size = kSize}).x, font.Width("I é", kSize));
  });
  const float stem = font.Width("I", kSize) / 2, top = -font.CapHeight(kSize);
  EXPECT_EQ(At(stem, -3) + At(stem, 3) + At(stem, 13), "FFFF00000");
  EXPECT_EQ(At(stem, top + 3) + At(stem, top - 3) + At(stem, top - 13), "FFFF00000");
}

TEST(TakeLetterTest, ReadsUtf8AndSurvivesBrokenBytes) {
  const std::pair<std::string_view, std::u32string> cases[] = {
      {"aé€😀", U"aé€😀"}, {"\x80z", U"\uFFFDz"}, {"\xE2\x82z", U"\uFFFDz"}, {"\xF0", U"\uFFFD"}};
  for (auto [text, expected] : cases) {
    std::u32string letters;
    while (!text.empty()) letters += TakeLetter(text);
    EXPECT_EQ(letters, expected);
  }
}

}  // namespace
}  // namespace quarnix
