/*
 * Plays runs in arenas of each shape to check where the hero, chests, drops and arriving aliens
 * may be, and that the ground fills the screen. Enter ends a run that is still going and starts
 * another on an empty timeline, so one test can pass through several shapes. Most expected limits
 * are worked out from the camera's size, because the walls follow what the player can see. The
 * screen's size is fixed when the fixture is constructed, so tests of other screens have fixtures
 * of their own.
 */
#include "battle/arena/NeighbourPositions.h"
#include "battle/arena/SItemChestArea.h"
#include "battle/arena/SLimitedGround.h"
#include "battle/arena/SWall.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "support/RunTest.h"

namespace quarnix {
namespace {

class ArenaTest : public RunTest {
 protected:
  void Enter(SceneType shape) {
    KillIfRunning();
    SetEmptyTimeline(shape);
    StartRun();
    Wait(1.6);
  }

  void Walk(Vec2 direction, double seconds) {
    HoldStick(direction);
    Wait(seconds);
    ReleaseStick();
    Frames(2);
  }

  static Camera& View() { return *GameInstance().mainCam; }
  static SNewGround& Ground() { return *GameInstance().ground; }
};

TEST_F(ArenaTest, WallsHoldTheHeroWhereThePlayerCanSeeThem) {
  struct Case {
    SceneType shape;
    /// The half width and depth in views; zero where there is no wall.
    Vec2 views;
  };
  for (const auto [shape, views] :
       {Case{SceneType::WidthLimited, {1, 0}}, Case{SceneType::HeightLimited, {0, 0.6f}},
        Case{SceneType::SquareArea, {1.5f, 0.9f}}}) {
    Enter(shape);
    Hero().playerProperties.speed = 8;
    const Vec2 half = views * View().CalculateOrthoCameraSize();
    for (const float sign : {1.0f, -1.0f}) {
      SCOPED_TRACE(fmt::format("shape {}, direction {}", ToInt(shape), sign));
      // At speed 8, 20 s on the diagonal cover at least 113 units on each axis, enough for the 90
      // asked for below. The way back takes twice as long because it starts from the far end.
      Walk({sign, sign}, sign > 0 ? 20 : 40);
      // Multiplying by the sign makes both directions positive, so the same limits serve for both.
      const Vec2 reached = Vec2(Hero().Position().x, Hero().Position().z) * sign;
      for (const int axis : {0, 1}) {
        if (half[axis] == 0) {
          EXPECT_GT(reached[axis], 90) << "the camera and the walls must move along the strip";
        } else {
          // The hero stops about 1 unit short of the wall's line: with a half width of 5, anywhere
          // from 3.4 to 4.6 passes.
          EXPECT_NEAR(reached[axis], half[axis] - 1, 0.6f);
        }
      }
      const Vec2 seen = View().WorldToViewport(Hero().Position());
      EXPECT_TRUE((Rect{{0.12f, 0.08f}, {0.88f, 0.8f}}.Contains(seen))) << seen.x << ", " << seen.y;
    }
  }
}

TEST_F(ArenaTest, ABossFenceHoldsTheHeroUntilItFalls) {
  Enter(SceneType::Unlimited);
  Events().OnBossSpawned();
  EXPECT_EQ(Active<SWall>().size(), 4);
  Walk({1, 0}, 6);
  // In six seconds the hero would get further than this, were it not for the fence.
  EXPECT_NEAR(Hero().Position().x, 14.3f, 0.3f);

  Enter(SceneType::SquareArea);
  const Vec3 top = Ground().topWall->Position();
  Events().OnBossSpawned();
  // A square arena is closed already, so the boss must not move its walls.
  EXPECT_EQ(Ground().topWall->Position(), top);
}

TEST_F(ArenaTest, BrokenChestsComeBack) {
  Enter(SceneType::WidthLimited);
  const Ref<SItemChestArea> area = Active<SItemChestArea>().front();
  area->chests.front()->Object().SetActive(false);
  Walk({0, 1}, 11);
  // In a strip the chests' area moves along with the hero, and a broken chest is whole again in
  // its new place.
  EXPECT_GT(area->Position().z, 30);
  EXPECT_TRUE(area->chests.front()->Object().IsActive());
  for (const auto& chest : area->chests)
    EXPECT_NEAR(std::abs(chest->Position().x), View().CalculateOrthoCameraSize().x - 1, 0.01f);

  Enter(SceneType::SquareArea);
  SceneObject& chest = Active<SItemChest>().front()->Object();
  const Vec3 before = chest.Position();
  chest.SetActive(false);
  Events().OnWaveChange();
  EXPECT_TRUE(chest.IsActive());
  // In a square arena the change of wave brings the chest back, and somewhere else.
  EXPECT_NE(chest.Position(), before);
}

TEST_F(ArenaTest, DropsAreBroughtInsideTheWalls) {
  // One arena is enough, since the shape to fit is passed as an argument.
  Enter(SceneType::Unlimited);
  const auto fit = [](SceneType shape) {
    return GameInstance().neighbourPositions->ValidatePositionBySceneType(shape, {50, 0, 70});
  };
  EXPECT_EQ(fit(SceneType::Unlimited), Vec3(50, 0, 70));
  // Only the limited axis is pulled in, and the other keeps its 70. The test fixes the distance of
  // 2.5 from the middle line, not the direction.
  EXPECT_NEAR(glm::distance(fit(SceneType::WidthLimited), Vec3(0, 0, 70)), 2.5f, 0.01f);
  EXPECT_NEAR(glm::distance(fit(SceneType::HeightLimited), Vec3(50, 0, 0)), 2.5f, 0.01f);
  EXPECT_NEAR(glm::length(fit(SceneType::SquareArea)), 2.5f, 0.01f);
}

class ScreenShapeTest : public testing::WithParamInterface<Vec2>, public RunTest {
 protected:
  ScreenShapeTest() : RunTest(1, {.screenWidth = int(GetParam().x), .screenHeight = int(GetParam().y)}) {}
};

TEST_P(ScreenShapeTest, NoAlienAppearsOnScreenInTheOpenArena) {
  SetEmptyTimeline();
  StartRun();
  const Camera& camera = *GameInstance().mainCam;
  for (int zooms = 0; zooms <= 2; ++zooms) {
    // Read again in each round, because the zoom changes it.
    const float pixelsPerUnit = camera.View().pixelsPerUnit;
    Battle().alienController.TriggerEvent(TimelineEvent::kCrowd);
    for (int frame = 0; frame < 110; ++frame) {
      for (const Ref<SAlien>& alien : Active<SAlien>()) {
        // Chests may stand in view; only arriving aliens may not.
        if (alien.As<SItemChest>()) continue;
        const Vec2 feet = camera.WorldToScreen(alien->Position());
        // The box is 1.2 units wide and reaches from 1.2 above the feet to 0.2 below. At 40 pixels
        // per unit, feet at (100, 200) give 76 to 124 across and 152 to 208 down.
        const Rect figure{feet - Vec2(0.6f, 1.2f) * pixelsPerUnit, feet + Vec2(0.6f, 0.2f) * pixelsPerUnit};
        ASSERT_FALSE(figure.Overlaps({Vec2(0), camera.PixelSize()})) << "after " << zooms << " zooms";
        // Each alien is judged in the frame in which it is first seen, then switched off before it
        // can walk into view.
        alien->Object().SetActive(false);
      }
      Frame();
    }
    Battle().alienController.TriggerEvent(TimelineEvent::kZoomOut);
    Wait(1.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         testing::Values(Vec2(270, 600), Vec2(270, 480), Vec2(360, 480)));

/// Large enough for the ground's tiles to get a texture of their own.
class TabletTest : public RunTest {
 protected:
  TabletTest() : RunTest(1, {.screenWidth = 1440, .screenHeight = 1920}) {}
};

TEST_F(TabletTest, TheGroundOfEveryArenaCoversTheScreen) {
  using enum SceneType;
  for (const SceneType shape : {Unlimited, WidthLimited, HeightLimited, SquareArea}) {
    KillIfRunning();
    SetEmptyTimeline(shape);
    StartRun();
    Wait(2);
    GetGraphics().Paint();
    // Bare means that red, green and blue are all 0, so a purely black pixel in a ground tile
    // would count as well.
    const auto isBare = [](Pixel pixel) { return pixel.r + pixel.g + pixel.b == 0; };
    EXPECT_EQ(std::ranges::count_if(display.Pixels().pixels, isBare), 0) << ToInt(shape);
  }
}

}  // namespace
}  // namespace quarnix
