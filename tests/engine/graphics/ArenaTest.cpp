/*
 * Paints cameras, sprites, particles and trails in the arena and compares single pixels with
 * positions worked out by hand. One world unit is 96 pixels across the screen, and At counts
 * pixels from the middle, with y pointing down. The camera looks down at a slant, so a unit of
 * depth shows as about 83 pixels and a unit of height as 48. Objects keep their place in the scene
 * after a test drops its Ref, so tests hide or destroy what would cover later probes.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "support/PaintTest.h"

namespace quarnix {
namespace {

using ArenaTest = PaintTest;

TEST_F(ArenaTest, TheCameraMapsTheArenaOntoTheScreen) {
  camera->Object().SetPosition(Vec3(3, 0, 5) - camera->Forward() * 20.0f);
  EXPECT_LT(glm::distance(camera->WorldToScreen({4, 0, 5}), kMiddle + Vec2(96, 0)), 0.01f);
  EXPECT_LT(glm::distance(camera->WorldToScreen({3, 1, 5}), kMiddle - Vec2(0, 48)), 0.01f);
  // Half the width is 540 / 96 = 5.625 units, and half the height is 960 / 83.14 = 11.547 units of
  // depth. Added to (3, 5) they give the corner, where the viewport reads 1 in both directions.
  EXPECT_LT(glm::distance(camera->WorldToViewport({8.625f, 0, 16.547f}), Vec2(1)), 0.001f);
  EXPECT_GT(camera->WorldToViewport({3, 0, 18}).y, 1) << "a spawn 13 units away is off the screen";
}

TEST_F(ArenaTest, AFollowCameraKeepsItsLensInTheBox) {
  const Ref<FollowCamera> follower = Spawn<FollowCamera>();
  follower->target = Create();
  follower->confiner = follower->Object().Add<BoxConfiner>();
  follower->confiner->volume = Spawn<BoxCollider>(Layer{}, Vec3(20, 50, 5));
  follower->target->SetPosition({100, 0, 100});
  Frame();
  EXPECT_EQ(Camera::Main(), follower.Get());
  // The target is far beyond the box, so the right edge of the view stops at the box's edge, x =
  // 10, and not the camera's centre. In depth the view is longer than the box's 5 units, so the
  // camera rests in the middle.
  EXPECT_NEAR(follower->WorldToViewport({10, 0, 0}).x, 1, 1e-4f);
  EXPECT_EQ(follower->Position().z, 0) << "the box is too shallow for the lens";

  follower->confiner->SetEnabled(false);
  Frame();
  EXPECT_LT(glm::distance(follower->WorldToScreen({100, 0, 100}), kMiddle), 0.01f);
}

TEST_F(ArenaTest, SpritesSortByLayerThenOrderThenDepth) {
  const Ref<SpriteRenderer> near = Spawn<SpriteRenderer>(Square("F00")),
                            far = Spawn<SpriteRenderer>(Square("00F"));
  far->Object().SetPosition({0, 0, 0.1f});
  const auto topmost = [&] {
    Paint();
    return At(0, 0);
  };
  EXPECT_EQ(topmost(), "F00");
  // Each step turns the result over by a stronger rule: depth decides while layer and order are
  // equal, then order beats depth, then layer beats order.
  near->order = -1;
  EXPECT_EQ(topmost(), "00F");
  near->layer = SortingLayer::Effects;
  EXPECT_EQ(topmost(), "F00");
  near->SetVisible(false);
  EXPECT_EQ(topmost(), "00F");
  far->Object().Destroy();
  Frame();
  EXPECT_EQ(topmost(), "000");
}

TEST_F(ArenaTest, ASpriteTurnsFlipsAndLiesDown) {
  AddDrawing("test/hand", {100, 20}, R"(<rect width="100" height="20" fill="#F00"/>)",
             R"(data-pivot="0 10")");
  struct Case {
    SpriteStyle style;
    bool flipX;
    float heading, roll;
    Vec2 tip;
  };
  // An upright sprite ignores the heading unless it points forward. One that lies flat is
  // shortened in depth: 100 * 0.866 = 87, and with a length of 3 units 288 * 0.866 = 249.
  const Case cases[] = {
      {{}, false, 120, 0, {100, 0}},
      {{}, true, 0, 0, {-100, 0}},
      {{}, false, 0, 90, {0, -100}},
      {{.pointsForward = true}, false, 180, 0, {0, 100}},
      {{.flat = true}, false, 90, 0, {0, 87}},
      {{.flat = true, .pointsForward = true}, false, -90, 0, {-100, 0}},
      {{.size = Vec2(3, 1), .flat = true, .pointsForward = true}, false, 0, 0, {0, -249}},
  };
  for (const Case& test : cases) {
    const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>("test/hand", test.style);
    sprite->flipX = test.flipX;
    sprite->Object().SetHeading(test.heading);
    sprite->Object().SetRoll(test.roll);
    Paint();
    // The probes stand 4% before and behind the tip, so both a wrong length and a wrong direction
    // fail.
    const Vec2 inside = test.tip * 0.96f, outside = test.tip * 1.04f;
    EXPECT_EQ(At(inside.x, inside.y) + At(outside.x, outside.y), "F00000") << "case " << &test - cases;
    sprite->SetVisible(false);
  }
}

TEST_F(ArenaTest, ASpriteFlashesInsideItsOutline) {
  const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>(Square("00F"));
  // White at 0.6 over blue gives red and green 0.6 * 255 = 153, which is 99 in hex, hence 99F. The
  // square ends at 48 pixels, so 50 lies in the outline and 54 beyond it.
  sprite->flash = kWhite.WithAlpha(0.6f);
  sprite->outline = Color::Hex(0x00FF00);
  Paint();
  EXPECT_EQ(At(0, 0) + At(50, 0) + At(54, 0), "99F0F0000");
}

TEST_F(ArenaTest, AHugeTiledGroundCostsOnlyWhatIsSeenAndHasNoSeams) {
  Spawn<SpriteRenderer>(Square("0F0"), SpriteStyle{.size = Vec2(1000), .flat = true, .tiled = true});
  // The odd position puts tile edges between pixels, where a seam would let the black background
  // through. The view is 11.25 units wide and about 23.1 deep, so it touches at most 13 by 25
  // tiles.
  camera->Object().SetPosition({33.333f, 0, -71.17f});
  Paint();
  EXPECT_LT(GetGraphics().BuildDrawList().Vertices().size(), 4 * 14 * 26);
  EXPECT_TRUE(std::ranges::all_of(display.Pixels().pixels, [](Pixel pixel) { return pixel.g == 255; }));
}

TEST_F(ArenaTest, ParticlesComeAtTheirRateAndLiveOutTheirTime) {
  const Ref<ParticleSystem> effect = Spawn<ParticleSystem>(
      ParticleStyle{.picture = Square("F00"), .burst = 5, .rate = 21, .duration = 0.5f, .lifetime = 1});
  Wait(0.9);
  // 21 a second for 0.5 s makes 10 whole particles, and the burst adds 5. At 0.9 s none has
  // reached its lifetime of 1 s.
  EXPECT_EQ(effect->ParticleCount(), 15);
  GetTime().SetScale(0);
  Wait(5);
  EXPECT_TRUE(effect->IsPlaying());
  GetTime().SetScale(1);
  // This brings the effect's own time to 1.6 s, past the 1.5 s at which a particle born last would
  // die.
  Wait(0.7);
  EXPECT_FALSE(effect->IsPlaying());

  effect->Play();
  Frame();
  effect->Stop();
  Wait(0.5);
  // Stop ends the flow but lets the burst live on; switching the object off clears the particles
  // at once, without a frame.
  EXPECT_EQ(effect->ParticleCount(), 5);
  effect->Object().SetActive(false);
  EXPECT_EQ(effect->ParticleCount(), 0);
}

TEST_F(ArenaTest, ASteadyParticleStaysSingleAndTakesANewSizeAtOnce) {
  const Ref<ParticleSystem> field =
      Spawn<ParticleSystem>(ParticleStyle{.picture = Square("F00"), .burst = 1, .lifetime = kUntilStopped});
  Wait(3);
  // Playing again must not add a second particle. The new size applies to the living one: 4 * 96 /
  // 2 = 192, between the two probes.
  field->Play();
  field->SetStartSize(4);
  Frame();
  Paint();
  EXPECT_EQ(field->ParticleCount(), 1);
  EXPECT_EQ(At(188, 0) + At(196, 0), "F00000");
  field->Stop();
  Wait(0.2);
  EXPECT_FALSE(field->IsPlaying());
}

TEST_F(ArenaTest, ParticlesFlyAlongTheHeadingAndMayBeLeftBehind) {
  const Ref<ParticleSystem> jet = Spawn<ParticleSystem>(ParticleStyle{.picture = Square("F00"),
                                                                      .burst = 1,
                                                                      .lifetime = 9,
                                                                      .size = 0.2f,
                                                                      .speed = 2,
                                                                      .arc = 0,
                                                                      .leftBehind = true});
  jet->Object().SetHeading(90);
  // The particle leaves in this frame, with the heading set after the spawn. What happens to the
  // object later must not bend its path: 2 units in 1 s are 192 pixels to the right.
  Frame();
  jet->Object().SetPosition({0, 0, 50});
  jet->Object().SetHeading(0);
  Wait(1);
  Paint();
  EXPECT_EQ(At(192, 0), "F00");
}

TEST_F(ArenaTest, ATrailFollowsItsObjectButNotAcrossAReuse) {
  const Ref<TrailRenderer> trail = Spawn<TrailRenderer>(TrailStyle{.seconds = 1});
  for (int frame = 0; frame < 20; ++frame) {
    trail->Object().Translate({0.1f, 0, 0});
    Frame();
  }
  Paint();
  EXPECT_NE(At(96, 0), "000");

  // A trail that kept its old points would draw a streak from x = 2 to x = -2. A single fresh
  // point gives nothing to draw.
  trail->Object().SetActive(false);
  trail->Object().SetPosition({-2, 0, 0});
  trail->Object().SetActive(true);
  Frame();
  EXPECT_TRUE(GetGraphics().BuildDrawList().Vertices().empty());
}

}  // namespace
}  // namespace quarnix
