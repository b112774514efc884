/*
 * Checks how pictures are loaded, rasterised, packed into textures and let go, mostly by counting
 * what the graphics ask of a display that paints nothing. A test sets draw, calls Paint or
 * BuildDrawList, and then reads the counts, sizes and upload log of the display. Passing true asks
 * for a frame on time, which may leave work to other threads and may not be shown; without it the
 * frame waits until its pictures are made. The last test uses the fixture's painting display
 * instead, to see changed and decoded pixels.
 */
#include <gmock/gmock.h>

#include <ranges>
#include <thread>

#include "engine/animation/RigData.h"
#include "engine/graphics/PixelPicture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/PaintTest.h"
#include "support/TemporaryFolder.h"

namespace quarnix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Keeps count of what the atlas asks of a display.
struct CountingDisplay final : Display {
  struct Upload {
    TextureId texture;
    int y, width, height;
  };

  Vec2 size{540, 960};
  int created = 0, alive = 0, uploads = 0;
  Bitmap lastUpload;
  std::vector<Upload> log;
  std::vector<int> sides;

  Vec2 Size() const override { return size; }
  bool ShowsEveryFrame() const override { return false; }
  // Counts up without using a number again, so that uploads in the log can be told apart by
  // texture. The sides list keeps the width alone.
  TextureId CreateTexture(int width, int) override {
    ++alive;
    sides.push_back(width);
    return TextureId(++created);
  }
  void UpdateTexture(TextureId texture, int, int y, const Bitmap& bitmap) override {
    ++uploads;
    lastUpload = bitmap;
    log.push_back({texture, y, bitmap.width, bitmap.height});
  }
  void DestroyTexture(TextureId) override { --alive; }
  void Paint(Color, std::span<const Vertex>, std::span<const DrawBatch>) override { ++paints; }

  int paints = 0;
};

class ArtTest : public PaintTest {
 protected:
  CountingDisplay counter;
  std::function<void(DrawList&)> draw;
  // Calls draw through the fixture, so a test may replace it between frames, but it must be set
  // before the first paint. Being declared last, the graphics are destroyed before the display and
  // the function they use.
  Graphics graphics{assets, counter, rasterizer, [this](DrawList& list) { draw(list); }};
};

TEST_F(ArtTest, EveryShippedDrawingAndClipLoadsAndShowsSomething) {
  const auto expectPixels = [&](Picture picture, std::string_view what) {
    draw = [&](DrawList& list) { list.Draw(picture, Affine::Of({270, 480}, 0, Vec2(0.25f))); };
    // Cleared first, so that a picture which uploads nothing fails here instead of passing with
    // the pixels of the one before.
    counter.lastUpload = {};
    graphics.Paint();
    EXPECT_TRUE(std::ranges::any_of(counter.lastUpload.pixels, [](Pixel pixel) { return pixel.a > 0; }))
        << picture.Name() << ' ' << what;
  };
  const std::vector<std::string> paths = assets.List("art");
  ASSERT_FALSE(paths.empty());
  for (const std::filesystem::path path : paths) {
    const std::string text = assets.Read(path.string());
    if (path.extension() == ".json") {
      EXPECT_NO_THROW(ParseClips(text)) << path;
    }
    if (path.extension() != ".svg") continue;
    // A picture's name is its path below art without the extension: art/pickups/coin.svg becomes
    // pickups/coin.
    const std::string name = path.lexically_relative("art").replace_extension();
    expectPixels(graphics.Art().Load(name), "as a whole");
    // Drawings that name clips are also loaded as rigs, since a single part can be empty while the
    // whole still shows something.
    if (text.find("data-clips") == std::string::npos) continue;
    for (const RigData::Part& part : graphics.Rigs().Load(name).Data()->parts) {
      if (part.picture) expectPixels(part.picture, part.name);
    }
  }
}

TEST_F(ArtTest, AMissingOrMalformedPictureFailsByName) {
  // The four faults are a file that does not exist, a group left open, a drawing without width and
  // height, and a pivot with one number instead of two.
  assets.files["art/test/unclosed.svg"] = R"(<svg width="8" height="8" viewBox="0 0 8 8"><g></svg>)";
  assets.files["art/test/sizeless.svg"] = R"(<svg viewBox="0 0 8 8"></svg>)";
  AddDrawing("test/half_a_pivot", Vec2(8), "", R"(data-pivot="4")");
  for (const char* name : {"test/nowhere", "test/unclosed", "test/sizeless", "test/half_a_pivot"}) {
    EXPECT_THAT([name] { Picture{name}; }, ThrowsMessage<std::runtime_error>(HasSubstr(name)));
  }
}

TEST_F(ArtTest, RasterisesOnlyWhatIsDrawnAtTheSizeInUse) {
  Square("F00");
  const Picture picture = graphics.Art().Load("test/F00");
  EXPECT_EQ(counter.created, 0);

  float scale = 0.5f;
  draw = [&](DrawList& list) { list.Draw(picture, Affine::Of({100, 100}, 0, Vec2(scale))); };
  graphics.Paint();
  // 96 * 0.5 = 48, and the upload is two pixels wider than the picture.
  EXPECT_EQ(counter.lastUpload.width, 48 + 2);
  // Shrinking to 0.3 and growing to nearly 1 takes some seventy frames but costs one upload beyond
  // the first.
  for (scale = 0.3f; scale < 1; scale += 0.01f) graphics.Paint();
  EXPECT_EQ(counter.uploads, 2) << "a growing picture is made again only when it doubles";

  // A new display size starts the atlas afresh: the picture is made at exactly 96 * 0.75 = 72, and
  // one texture is left alive.
  counter.size = {810, 1440};
  scale = 0.75f;
  graphics.Paint();
  EXPECT_EQ(counter.lastUpload.width, 72 + 2);
  EXPECT_EQ(counter.alive, 1);
}

TEST_F(ArtTest, AFrameOnTimeLeavesALargeDrawingAndOutlinesToOtherThreads) {
  counter.size = {1080, 1920};
  AddDrawing("test/large", Vec2(960), R"(<rect width="960" height="960" fill="#F00"/>)");
  const Picture picture = graphics.Art().Load("test/large");
  draw = [&](DrawList& list) {
    list.Draw(picture, Affine::Of({540, 960}));
    list.DrawText("ABCDEFGHIJKLM", {0, 100}, {}, {.size = 80, .grow = 8});
    list.DrawText("NOPQRSTUVWXYZ", {0, 200}, {}, {.size = 80, .grow = 8});
  };
  // Takes the first four vertices, which are the large drawing's quad because it is drawn first.
  const auto coveredArea = [](const DrawList& list) {
    Rect covered{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vertex& vertex : list.Vertices() | std::views::take(4)) {
      covered = {glm::min(covered.min, vertex.position), glm::max(covered.max, vertex.position)};
    }
    return covered;
  };
  // A letter that waits has no quad, and neither has the drawing until it is ready.
  const auto quads = [](const DrawList& list) { return int(list.Vertices().size() / 4); };
  const Rect whole{{60, 480}, {1020, 1440}};

  // In the first frame no thread has finished anything yet, and nothing stands in for the drawing.
  const DrawList& first = graphics.BuildDrawList(true);
  EXPECT_TRUE(std::ranges::none_of(counter.log, [](const auto& upload) { return upload.width > 100; }))
      << "no coarse stand-in, which would show blurred";
  EXPECT_LT(quads(first), 6) << "outlines beyond the frame's share wait";
  graphics.Paint(true);
  EXPECT_EQ(counter.paints, 0) << "a frame that lacks them is not shown";

  // Once made, the sharp one goes to the display in bands, a frame's share at a time.
  std::vector<CountingDisplay::Upload> bands;
  while (bands.empty() || bands.back().y + bands.back().height < 960) {
    // Each call may upload one more share. The log is read anew each round because the drawing
    // arrives whenever its thread is done, and yielding gives that thread a chance to run.
    graphics.BuildDrawList(true);
    std::this_thread::yield();
    bands.clear();
    for (const CountingDisplay::Upload& upload : counter.log) {
      if (upload.width == 960) bands.push_back(upload);
    }
  }
  ASSERT_GT(bands.size(), 1);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].texture, bands.front().texture);
    EXPECT_EQ(bands[i].y, i == 0 ? 0 : bands[i - 1].y + bands[i - 1].height);
    // At 960 pixels a row this limit allows 273 rows, so the drawing needs at least four bands.
    // They must follow one another without a gap in the same texture.
    EXPECT_LE(bands[i].width * bands[i].height, 256 * 1024);
  }
  const DrawList& patient = graphics.BuildDrawList();
  // One quad for the drawing and one for each of the 26 letters.
  EXPECT_EQ(quads(patient), 1 + 26) << "a frame that may wait has every outline";
  EXPECT_EQ(coveredArea(patient), whole);
}

TEST_F(ArtTest, FramesOnTimeThatLackAPictureAreHeldOnlyAFewInARow) {
  counter.size = {1080, 1920};
  std::vector<Picture> pictures;
  draw = [&](DrawList& list) {
    for (const Picture& picture : pictures) list.Draw(picture, Affine::Of({540, 960}));
  };
  // A new drawing in each frame, which no thread has made when its frame begins.
  std::vector<int> shown;
  for (int frame = 0; frame < 14; ++frame) {
    const std::string name = fmt::format("test/new_{}", frame);
    AddDrawing(name, Vec2(960), R"(<rect width="960" height="960" fill="#F00"/>)");
    pictures.push_back(graphics.Art().Load(name));
    const int before = counter.paints;
    graphics.Paint(true);
    if (counter.paints > before) shown.push_back(frame);
  }
  // Six frames in a row are held back and the seventh is made to wait and shown. The count then
  // starts again, so frames 7 to 12 are held and 13 is shown.
  EXPECT_THAT(shown, testing::ElementsAre(6, 13)) << "the seventh waits for what it lacks";
}

TEST_F(ArtTest, PagesAreMadeAheadAndAFrameOfPlayMakesOnlyASmallOne) {
  std::vector<Picture> pictures;
  for (int i = 0; i < 20; ++i) {
    const std::string name = fmt::format("test/tile_{}", i);
    AddDrawing(name, Vec2(600), "");
    pictures.push_back(graphics.Art().Load(name));
  }
  std::size_t shown = 1;
  draw = [&](DrawList& list) {
    for (std::size_t i = 0; i < shown; ++i) list.Draw(pictures[i], Affine::Of({300, 300}));
  };
  graphics.MakeRoomAhead();
  EXPECT_EQ(counter.created, 0) << "nothing is made ahead for a display that has not been painted";
  // The first paint makes one page for its one tile, and the call after it adds two in reserve.
  graphics.Paint();
  graphics.MakeRoomAhead();
  EXPECT_THAT(counter.sides, testing::ElementsAre(2048, 2048, 2048));

  // Nine fill a page, so twenty take both that were made ahead.
  shown = pictures.size();
  // Three tiles of 600 fit along a side of 2048, so nine fill a page and twenty spread as 9, 9 and
  // 2 over the three.
  graphics.Paint();
  EXPECT_EQ(counter.created, 3);
  graphics.Paint(true);
  graphics.Paint(true);
  EXPECT_THAT(counter.sides, testing::ElementsAre(2048, 2048, 2048, 1024))
      << "one ahead, after a quiet frame";

  // Nine tiles fit on one large page but not on one of 1024, so keeping the wrong page would show
  // as a fifth texture.
  shown = 9;
  counter.size = {1080, 1920};
  graphics.Paint();
  EXPECT_EQ(counter.sides.size(), 4) << "starting afresh keeps a large page";
}

TEST_F(ArtTest, LetsGoOfPicturesThatHaveGoneOutOfUse) {
  counter.size = {1080, 1920};
  for (int i = 0; i < 30; ++i) {
    const std::string name = fmt::format("test/backdrop_{}", i);
    AddDrawing(name, counter.size, "");
    // The function refers to the name of this round, so it must be replaced before anything is
    // painted in the next.
    draw = [&](DrawList& list) { list.Draw(graphics.Art().Load(name), {}); };
    graphics.Paint();
    // The budget for loose pictures is about sixteen screens.
    ASSERT_LE(counter.alive, 17);
  }
}

TEST_F(ArtTest, PixelsTakeTheirTexturesWithThemWhenTheyGoOrChangeSize) {
  auto pixels = std::make_unique<PixelPicture>();
  pixels->Edit(16, 16);
  draw = [&](DrawList& list) {
    // The check lets the same function paint after the pixels are gone. Their texture is given
    // back in the course of that next paint.
    if (pixels) list.Draw(pixels->GetPicture(), Affine::Of({100, 100}, 0, Vec2(1)));
  };
  graphics.Paint();
  const int shown = counter.alive;
  pixels->Edit(32, 32);
  graphics.Paint();
  EXPECT_EQ(counter.alive, shown);
  pixels.reset();
  graphics.Paint();
  EXPECT_EQ(counter.alive, shown - 1);
}

TEST_F(ArtTest, ShowsChangingPixelsAndDecodesWhatItWrote) {
  PixelPicture video;
  EXPECT_FALSE(video.GetPicture());
  const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>();
  // The second round edits at the same size, so it shows that new pixels reach a picture which has
  // already been painted.
  for (const auto& [pixel, expected] : {std::pair{Pixel{255, 0, 0, 255}, "F00"}, {{0, 0, 255, 255}, "00F"}}) {
    std::ranges::fill(video.Edit(16, 16).pixels, pixel);
    sprite->picture = video.GetPicture();
    Paint();
    EXPECT_EQ(At(0, 0), expected);
  }

  const TemporaryFolder folder;
  display.SavePng(folder.Path() / "frame.png");
  const std::string png = *DiskAssetFolder(folder.Path()).Find("frame.png");
  const std::int64_t pixels = std::int64_t(display.Size().x * display.Size().y);
  // Nothing is decoded before the next frame starts.
  PixelPicture decoded;
  ASSERT_TRUE(decoded.Decode(png, pixels));
  EXPECT_FALSE(decoded.Arrived());
  EXPECT_EQ(decodes.totalPixels, 0);
  Frame();
  EXPECT_EQ(decodes.totalPixels, pixels);
  ASSERT_TRUE(decoded.Arrived());
  sprite->picture = decoded.GetPicture();
  // The decoded picture is the whole screen with the blue square in its middle. Moving it by one
  // unit brings the blue to x = 96.
  sprite->Object().SetPosition({1, 0, 0});
  Paint();
  EXPECT_EQ(sprite->picture.Size(), display.Size());
  EXPECT_EQ(At(96, 0), "00F");

  // What its header refuses is not even sent; what fails to decode arrives as nothing.
  const struct {
    std::string bytes;
    std::int64_t mostPixels;
    bool isSent;
  } failures[] = {{png.substr(0, 100), pixels, true},
                  {"", pixels, false},
                  {assets.Read("art/pickups/coin.svg"), pixels, false},
                  {png, pixels - 1, false}};
  for (const auto& [bytes, mostPixels, isSent] : failures) {
    const int asked = pictures.asked;
    EXPECT_EQ(decoded.Decode(bytes, mostPixels), isSent) << bytes.size();
    EXPECT_EQ(pictures.asked, asked + int(isSent)) << bytes.size();
    // Asking for a new picture drops the old one at once, whether or not the request is sent.
    // Arrived turns true even after a failure, so a caller that waits for it is not left hanging.
    EXPECT_FALSE(decoded.GetPicture()) << bytes.size();
    Frame();
    EXPECT_TRUE(decoded.Arrived()) << bytes.size();
    EXPECT_FALSE(decoded.GetPicture()) << bytes.size();
  }
}

}  // namespace
}  // namespace quarnix
