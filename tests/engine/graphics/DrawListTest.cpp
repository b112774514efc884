/*
 * Checks that the draw list paints the right pixels and merges quads into few batches without
 * changing the picture. PaintWith stores a draw function, paints it through a Graphics on the
 * fixture's display, and builds the list once more to count the batches. At then reads pixels
 * relative to the middle of the screen, which is also where the middle transform puts the origin.
 * The tests cover blending, batch order, clips, slices, sectors, text and frames that lack a
 * picture, and the last one reads UTF-8 without any display.
 */
#include <random>

#include "engine/graphics/PixelPicture.h"
#include "support/PaintTest.h"

namespace quarnix {
namespace {

class DrawListTest : public PaintTest {
 protected:
  /// Paints and gives the number of batches.
  std::size_t PaintWith(std::function<void(DrawList&)> draw) {
    // The function runs in the paint and again in the count, so it has to draw the same things
    // each time. It stays set until the next call, along with whatever it captured by reference.
    draw_ = std::move(draw);
    graphics.Paint();
    return graphics.BuildDrawList().Batches().size();
  }

  Picture Load(const std::string& name) { return graphics.Art().Load(name); }

  const Affine middle = Affine::Of(kMiddle);
  std::function<void(DrawList&)> draw_;
  // Declared after draw_, so that it is destroyed before the function it calls.
  Graphics graphics{assets, display, rasterizer, [this](DrawList& list) { draw_(list); }};
};

TEST_F(DrawListTest, PaintLightAndTextShareABatch) {
  Square("F00");
  const std::size_t batches = PaintWith([&](DrawList& list) {
    list.Draw(Load("test/F00"), middle);
    // Added light gives red + green = FF0. The blue at 0.4 leaves 0.6 of the red, 153 or 99 in
    // hex, and adds 102 or 66, which reads as 906.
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

  // The squares reach 32 pixels to each side. The one at 100 starts at 68, clear of the blue that
  // ends at 32, so it can join the first red batch.
  EXPECT_EQ(PaintWith([&](DrawList& list) {
              redAt(-100)(list);
              blueInTheMiddle(list);
              redAt(100)(list);
            }),
            2);
  EXPECT_EQ(At(-100, 0) + At(0, 0) + At(100, 0), "F0000FF00");

  // At 30 the red starts at -2 and covers part of the blue. Joined to the first batch it would be
  // painted under the blue, so it needs a third.
  EXPECT_EQ(PaintWith([&](DrawList& list) {
              redAt(-100)(list);
              blueInTheMiddle(list);
              redAt(30)(list);
            }),
            3);
  EXPECT_EQ(At(-100, 0) + At(-20, 0) + At(10, 0), "F0000FF00") << "the red that overlaps stays on top";
}

TEST_F(DrawListTest, JoiningEarlierBatchesPaintsWhatDrawingEachQuadInTurnPaints) {
  // Pictures with textures of their own, some see-through, and drawings and fills that share a page.
  std::array<PixelPicture, 3> own;
  const std::array<Pixel, 3> colors{Pixel{255, 0, 0, 255}, Pixel{0, 120, 0, 120}, Pixel{0, 0, 200, 200}};
  for (std::size_t i = 0; i < own.size(); ++i) std::ranges::fill(own[i].Edit(8, 8).pixels, colors[i]);
  const std::array<Picture, 2> drawn{Square("FF0"), Square("0FF")};
  // Clips with edges between pixels, so that quads in and out of them meet on a shared pixel.
  const std::array<Rect, 3> clips{Rect{{0, 0}, {1080, 1920}}, Rect{kMiddle - 60.5f, kMiddle + 40.3f},
                                  Rect{kMiddle + Vec2(-20.7f, -150), kMiddle + Vec2(20.5f, 150)}};

  // The fixed seed gives the same draws in each run, so a round that fails can be met again.
  std::mt19937 random(5);
  const auto uniform = [&](float low, float high) {
    return low + (high - low) * float(random() % 10'000) / 10'000;
  };
  const auto pick = [&](std::size_t count) { return std::size_t(random() % count); };
  for (int round = 0; round < 6; ++round) {
    std::vector<std::function<void(DrawList&)>> draws;
    for (int i = 0; i < 150; ++i) {
      const Rect clip = clips[pick(clips.size())];
      const Affine at = Affine::Of(kMiddle + Vec2(uniform(-150, 150), uniform(-150, 150)),
                                   pick(3) == 0 ? uniform(0, 90) : 0, Vec2(uniform(0.2f, 1.2f)));
      const Ink ink{.color = Color{1, 1, 1, uniform(0.3f, 1)}, .additive = pick(5) == 0};
      const std::size_t kind = pick(5), which = pick(3);
      const float turns = uniform(-1, 1);
      // The random values are captured by copy, because each function is called several times
      // after this loop step has ended: for the paint, for the count and on its own.
      draws.push_back([&, clip, at, ink, kind, which, turns](DrawList& list) {
        list.PushClip(clip);
        if (kind == 0) list.Draw(own[which].GetPicture(), at * Affine::Of({0, 0}, 0, Vec2(10)), ink);
        if (kind == 1) list.Draw(drawn[which % 2], at, ink);
        if (kind == 2)
          list.Fill({{-40, -30}, {40, 30}}, at, {Color::Hex(0x804020, ink.color.a), ink.additive});
        if (kind == 3) list.DrawSector(drawn[which % 2], {Vec2(-50), Vec2(50)}, turns, at, ink);
        if (kind == 4)
          list.DrawText("Hx", {0, 0}, at, {.size = 40, .color = ink.color, .grow = float(which)});
        list.PopClip();
      });
    }
    Atlas* atlas = nullptr;
    PaintWith([&](DrawList& list) {
      atlas = &list.GetAtlas();
      for (std::size_t i = 0; i < draws.size(); ++i) {
        // What is drawn so far may be looked at before the rest comes.
        if (i == draws.size() / 2) {
          EXPECT_FALSE(list.Vertices().empty());
        }
        draws[i](list);
      }
    });
    // The pixels must be copied before the second paint, which goes to the same display.
    const Bitmap joined = display.Pixels();

    // Each draw on its own, in the order given.
    DrawList alone(*atlas, graphics.GetFont());
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
    for (const auto& draw : draws) {
      // Beginning afresh for each draw leaves it no earlier batch to join.
      alone.Begin(display.Size());
      draw(alone);
      for (DrawBatch batch : alone.Batches()) {
        // A batch counts its vertices from the start of its own list. Adding the number gathered
        // so far makes it fit the joint one, so this must come before the new vertices are
        // appended.
        batch.firstVertex += std::uint32_t(vertices.size());
        batches.push_back(batch);
      }
      std::ranges::copy(alone.Vertices(), std::back_inserter(vertices));
    }
    display.Paint(kBlack, vertices, batches);
    const Bitmap inTurn = display.Pixels();

    std::size_t differing = 0;
    for (std::size_t i = 0; i < inTurn.pixels.size(); ++i) differing += joined.pixels[i] != inTurn.pixels[i];
    // No pixel may differ even slightly, which also catches a quad joined across an overlap of a
    // single pixel at a clip's edge.
    EXPECT_EQ(differing, 0) << "in round " << round;
  }
}

TEST_F(DrawListTest, APictureWiderThanAPageMadeInPlayShowsWhole) {
  // Nine tiles fill the first page, so that the tenth and the banner go on to a later, smaller one.
  std::vector<Picture> tiles;
  for (int i = 0; i < 10; ++i) {
    const std::string name = fmt::format("test/tile_{}", i);
    AddDrawing(name, Vec2(600), R"(<rect width="600" height="600" fill="#0F0"/>)");
    tiles.push_back(Load(name));
  }
  // At 1060 it is wider than a page of 1024, so it has to find a place that holds its whole
  // length. The probes at -520 and 520 would miss a part that was cut off.
  AddDrawing("test/banner", Vec2(1060, 40), R"(<rect width="1060" height="40" fill="#F00"/>)");
  PaintWith([&](DrawList& list) {
    for (const Picture& tile : tiles) list.Draw(tile, Affine::Of({300, 300}));
    list.Draw(Load("test/banner"), Affine::Of(kMiddle + Vec2(0, 300)));
  });
  EXPECT_EQ(At(-520, 300) + At(0, 300) + At(520, 300), "F00F00F00");
}

TEST_F(DrawListTest, AFrameOnTimeThatLacksADrawingIsNotShownAndTheOneBeforeStays) {
  // So long a drawing that not even a coarse copy of it is quick to make.
  std::string content = R"(<rect width="960" height="960" fill="#F00"/>)";
  for (int i = 0; i < 1000; ++i) content += R"(<rect width="1" height="1" fill="#F00"/>)";
  const Rect rect{Vec2(-100), Vec2(100)};
  const std::pair<const char*, std::function<void(DrawList&, Picture)>> ways[] = {
      {"drawn", [&](DrawList& list, Picture picture) { list.Draw(picture, middle); }},
      {"stretched", [&](DrawList& list, Picture picture) { list.DrawStretched(picture, rect, middle); }},
      {"tiled", [&](DrawList& list, Picture picture) { list.DrawTiled(picture, rect, Vec2(200), middle); }},
      {"swept", [&](DrawList& list, Picture picture) { list.DrawSector(picture, rect, 1, middle); }},
  };
  for (const auto& [way, draw] : ways) {
    // A picture of its own for each, so that no thread has finished it when its first frame begins.
    AddDrawing(std::string("test/slow_") + way, Vec2(960), content);
    const Picture picture = Load(std::string("test/slow_") + way);
    // Painting an empty frame clears the screen, so that the black probes below show that this
    // earlier frame stayed.
    draw_ = [](DrawList&) {};
    graphics.Paint();
    draw_ = [&](DrawList& list) {
      draw(list, picture);
      // The fill needs no picture, yet it must not appear either: the frame is held back as a
      // whole and not shown in part.
      list.Fill({Vec2(-200), Vec2(-150)}, middle, {.color = Color::Hex(0x0000FF)});
    };
    graphics.Paint(true);
    EXPECT_EQ(At(0, 0) + At(90, 90) + At(-180, -180), "000000000") << way << " in the first frame";
    graphics.Paint();
    EXPECT_EQ(At(0, 0) + At(90, 90) + At(-180, -180), "F00F0000F") << way << " in a frame that waits";
  }
}

TEST_F(DrawListTest, ClipsNest) {
  PaintWith([&](DrawList& list) {
    // The two clips overlap from 0 to 50 in both directions. If the inner one replaced the outer,
    // the probe at (-1, 10) would be white.
    list.PushClip({kMiddle, kMiddle + 100.0f});
    list.PushClip({kMiddle - 50.0f, kMiddle + 50.0f});
    list.Fill({Vec2(-200), Vec2(200)}, middle, {});
    list.PopClip();
    list.PopClip();
    // Lies outside both clips, so it shows only if popping them restores the full screen.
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
  // The margins keep their 12 pixels, so the red border is still 10 wide at either end: 8 and 392
  // are red, 13 and 386 blue. Stretched as a whole, the border would be 100 wide and 13 would be
  // red.
  PaintWith([&](DrawList& list) { list.DrawSliced(Load("test/frame"), {{0, 0}, {400, 100}}, middle); });
  EXPECT_EQ(At(8, 50) + At(13, 50) + At(386, 50) + At(392, 50), "F0000F00FF00");

  Square("0F0");
  // 0.3 of a turn is 108 degrees clockwise. The probes at 45 and about 96 degrees lie inside,
  // those at about 124 and 354 outside.
  PaintWith([&](DrawList& list) { list.DrawSector(Load("test/0F0"), {Vec2(-50), Vec2(50)}, 0.3f, middle); });
  EXPECT_EQ(At(45, -45) + At(45, 5), "0F00F0");
  EXPECT_EQ(At(45, 30) + At(-5, -45), "000000");
}

TEST_F(DrawListTest, TextStandsOnItsBaselineInsideItsOutline) {
  constexpr float kSize = 200;
  Font& font = graphics.GetFont();
  PaintWith([&](DrawList& list) {
    // The grown copy goes first, so that the plain letter covers its inside and leaves a red rim
    // of 10 pixels.
    list.DrawText("I", {0, 0}, middle, {.size = kSize, .color = Color::Hex(0xFF0000), .grow = 10});
    EXPECT_FLOAT_EQ(list.DrawText("I é", {0, 0}, middle, {.size = kSize}).x, font.Width("I é", kSize));
  });
  const float stem = font.Width("I", kSize) / 2, top = -font.CapHeight(kSize);
  EXPECT_EQ(At(stem, -3) + At(stem, 3) + At(stem, 13), "FFFF00000");
  EXPECT_EQ(At(stem, top + 3) + At(stem, top - 3) + At(stem, top - 13), "FFFF00000");
}

TEST(TakeLetterTest, ReadsUtf8AndSurvivesBrokenBytes) {
  // A stray byte, a sequence cut short and a lone first byte each give one replacement letter. The
  // z after a broken sequence must survive, so it may not be swallowed with it.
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
