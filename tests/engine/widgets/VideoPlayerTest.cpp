/*
 * Plays a video under a canvas, counts the reports of its end and tells its pictures apart by the
 * colour of one pixel.
 */
#include "engine/widgets/VideoPlayer.h"

#include "engine/graphics/Graphics.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineTest.h"

namespace quarnix {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() {
    player = AddCanvas(Create())->Object().AddChild("Video").Add<VideoPlayer>();
    player->onEnd.Add(player, [this] { ++ends; });
  }

  Pixel PaintedAt(int x, int y) {
    // Paints first, so that the pixel shows the present state and not an earlier frame.
    GetGraphics().Paint();
    return display.Pixels().At(x, y);
  }

  Ref<VideoPlayer> player;
  int ends = 0;
};

// Game time stands still throughout, yet the end must come once, between 10 and 13 seconds, with
// the last picture still painted afterwards.
TEST_F(VideoPlayerTest, PlaysInRealTimeEndsOnceAndHoldsItsLastFrame) {
  GetTime().SetScale(0);
  player->asset = "video/intro.ogv";
  Wait(1);
  const Pixel space = PaintedAt(300, 1800);
  EXPECT_GT(space.b, space.r);
  Wait(9);
  EXPECT_EQ(ends, 0);
  Wait(3);
  EXPECT_EQ(ends, 1);
  const Pixel planet = PaintedAt(300, 1800);
  EXPECT_GT(planet.r, planet.b);
}

TEST_F(VideoPlayerTest, GarbageEndsAtOnceSoThatNobodyWaitsForIt) {
  player->Play("not a video");
  Frames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(log.Count("cannot be played"), 1);
}

}  // namespace
}  // namespace quarnix
