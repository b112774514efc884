#include "playtest/FrameKeeper.h"

#include <gtest/gtest.h>

#include "engine/graphics/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

constexpr double kSlowFrameSeconds = 0.1;

TEST(FrameKeeperTest, FindsNoHoleInTheFramesOfALaunchAndFindsOneInAFramePaintedAsItIsMade) {
  Playtest game(1, {.screenWidth = 540, .screenHeight = 960, .slowFrameSeconds = kSlowFrameSeconds});
  const FrameKeeper frames(game);
  game.PatchSave(R"({"firstTimeOpen": true})");
  game.Launch();
  game.WaitFor("PLAY");
  game.Wait(1);
  const int kept = frames.GetReport().kept;
  // Frames whose pictures and letters were not ready are held, not shown.
  EXPECT_GT(kept, 10);
  EXPECT_LT(kept, App().GetTime().Frame());
  EXPECT_EQ(frames.GetReport().differing, 0);

  // At another size the atlas starts afresh, and a frame that does not wait for it lacks its letters.
  game.display.Resize(720, 1280);
  const DrawList& list = GetGraphics().BuildDrawList(true);
  game.display.Paint(kBlack, list.Vertices(), list.Batches());
  EXPECT_EQ(frames.GetReport().kept, kept + 1);
  EXPECT_EQ(frames.GetReport().differing, 1);
}

}  // namespace
}  // namespace quarnix
