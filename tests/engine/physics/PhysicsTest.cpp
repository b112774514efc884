/*
 * Runs the physics world through whole frames and compares what the colliders were told, and where
 * they ended up, with results worked out by hand or by trying every pair. Objects come mostly from
 * Ball, which gives each a sphere and a Feeler that logs its callbacks as words. The fixture first
 * states which layers meet, and contacts are reported when a frame passes, so a test places its
 * objects, runs frames and then reads the logs.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace quarnix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer kThings{0}, kZones{1}, kStrangers{2};

// Logs each physics callback as one word, in the order of the calls.
class Feeler : public Component {
 public:
  std::vector<std::string> felt;
  std::function<void(Collider&)> onEnter;

  // Hands over the log and leaves it empty, so the next check sees only what came after.
  std::vector<std::string> Taken() { return std::exchange(felt, {}); }

 private:
  void OnTriggerEnter(Collider& other) override {
    felt.push_back("enter");
    // Runs after the word is logged, so an entry counts even if the callback hides the object.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { felt.push_back("stay"); }
  void OnTriggerLeave(Collider&) override { felt.push_back("leave"); }
  void OnCollision(Collider&) override { felt.push_back("collide"); }
};

class PhysicsTest : public EngineTest {
 protected:
  // Zones are not set to meet zones, and kStrangers is named nowhere, so a stranger lying on top
  // of a zone reports nothing.
  PhysicsTest() { GetPhysics().LetMeet(kThings, {kThings, kZones}); }

  static Ref<Feeler> Ball(Layer layer, Vec3 at, float radius, Touch touch = Touch::Trigger) {
    SceneObject& object = Create();
    object.SetPosition(at);
    // Only solid balls get a Body; a trigger ball stays where it was put.
    if (touch == Touch::Solid) object.Add<Body>();
    object.Add<SphereCollider>(layer, radius, touch);
    return object.Add<Feeler>();
  }
};

// The radii add up to 1.5, so the thing touches the zone at distance 1.2 and has left it at
// distance 2. The step that begins a contact reports both enter and stay: the first frame gives
// enter and stay, the second stay, the third leave.
TEST_F(PhysicsTest, ATriggerReportsEnteringStayingAndLeavingButNotSwitchingOff) {
  const auto zone = Ball(kZones, Vec3(0), 1), thing = Ball(kThings, {0, 0, 1.2f}, 0.5f, Touch::Solid);
  const auto stranger = Ball(kStrangers, Vec3(0), 1);
  Frame();
  Frame();
  thing->Object().SetPosition({0, 2, 0});
  Frame();
  EXPECT_THAT(zone->Taken(), ElementsAre("enter", "stay", "stay", "leave"));
  EXPECT_THAT(thing->Taken(), ElementsAre("enter", "stay", "stay", "leave"));
  EXPECT_THAT(stranger->felt, IsEmpty());

  thing->Object().SetPosition(Vec3(0));
  Frame();
  // Switching off and on between two frames forgets the contact without a leave, so the next frame
  // reports a second enter.
  thing->Object().SetActive(false);
  thing->Object().SetActive(true);
  Frame();
  thing->Object().SetPosition({9, 0, 0});
  thing->Object().SetActive(false);
  thing->Object().Destroy();
  Wait(0.1);
  EXPECT_THAT(zone->Taken(), ElementsAre("enter", "stay", "enter", "stay"));
}

TEST_F(PhysicsTest, ABulletThatHidesOnItsFirstHitHitsOnce) {
  const auto bullet = Ball(kZones, Vec3(0), 2);
  // The two things are 2 apart with radii of 0.5, so they don't touch each other, and the one word
  // counted below can only come from the bullet.
  const auto left = Ball(kThings, {-1, 0, 0}, 0.5f), right = Ball(kThings, {1, 0, 0}, 0.5f);
  bullet->onEnter = [&](Collider&) { bullet->Object().SetActive(false); };
  Wait(0.1);
  EXPECT_THAT(bullet->felt, ElementsAre("enter"));
  EXPECT_EQ(left->felt.size() + right->felt.size(), 1);
}

TEST_F(PhysicsTest, TheGridFindsExactlyTheContactsThatTryingEveryPairFinds) {
  Random random(3);
  std::vector<std::pair<Shape, Ref<Feeler>>> all;
  for (int i = 0; i < 400; ++i) {
    // Three in four balls crowd within 10 units and the rest scatter over 300. Every fortieth has
    // radius 6, far larger than the others, and lies among the scattered ones.
    const float spread = i % 4 ? 10 : 300, radius = i % 40 ? random.Range(0.2f, 0.5f) : 6;
    const Vec3 at{random.Range(-spread, spread), 0, random.Range(-spread, spread)};
    all.emplace_back(Shape::Sphere(at, radius), Ball(kThings, at, radius));
  }
  Frame();
  for (const auto& [shape, feeler] : all) {
    const auto touches = [&shape = shape](const auto& other) { return Overlap(shape, other.first); };
    // Each shape overlaps itself in the count over all, hence the minus one.
    EXPECT_EQ(std::ranges::count(feeler->felt, "enter"), std::ranges::count_if(all, touches) - 1);
  }
}

// Sizes are full extents: the lane reaches 5 along its heading and 0.5 to each side and upwards.
// The box at (3, 0, 2) lies 1/√2 = 0.71 off the lane's axis, less than the 0.5 + 0.71 at which the
// two part. The box at (3, 0, 0) lies 2.12 off and misses, though it is inside the lane's
// axis-aligned bounds.
TEST(ShapeTest, BoxesAreTurnedByTheirHeading) {
  const Shape lane = Shape::Box(Vec3(0), {1, 1, 10}, 45);
  EXPECT_TRUE(Overlap(lane, Shape::Sphere({3, 0, 3}, 0.1f)));
  EXPECT_FALSE(Overlap(lane, Shape::Sphere({-3, 0, 3}, 1)));
  EXPECT_FALSE(Overlap(lane, Shape::Sphere({3, 1, 3}, 0.1f)));
  EXPECT_TRUE(Overlap(Shape::Box({3, 0, 2}, Vec3(1), 0), lane));
  EXPECT_FALSE(Overlap(Shape::Box({3, 0, 0}, Vec3(1), 0), lane));
}

TEST_F(PhysicsTest, ACrowdSpawnedOnOneSpotSpreadsOutAndCannotPressThroughAWall) {
  SceneObject& wall = Create();
  wall.SetPosition({0, 0, 5});
  wall.Add<BoxCollider>(kZones, Vec3(300, 1, 0.5f), Touch::Solid);
  std::vector<Ref<Feeler>> crowd;
  for (int i = 0; i < 200; ++i) crowd.push_back(Ball(kThings, Vec3(0), 0.4f, Touch::Solid));

  for (int frame = 0; frame < 400; ++frame) {
    // The goal at z = 9 lies behind the wall, so the whole crowd keeps pushing into it.
    for (const auto& one : crowd)
      one->Object().Get<Body>()->velocity = Normalized(Vec3(0, 0, 9) - one->Position()) * 3.0f;
    Frame();
  }
  for (const auto& one : crowd) {
    // The wall's near face is at 5 - 0.25 = 4.75, so a ball of radius 0.4 stops at 4.35; 0.01 is
    // left as tolerance.
    EXPECT_LE(one->Position().z, 4.36f);
    for (const auto& other : crowd) {
      if (one != other) {
        // Balls that just touch are 0.8 apart, so the press may squeeze them to half of that but
        // no further.
        EXPECT_GT(glm::distance(one->Position(), other->Position()), 0.4f);
      }
    }
  }
}

TEST_F(PhysicsTest, ABodyHearsOnceOfTheWallThatStopsIt) {
  Create().Add<BoxCollider>(kZones, Vec3(1, 1, 20), Touch::Solid);
  const auto ball = Ball(kThings, {3, 0, 0}, 0.5f, Touch::Solid);
  for (int frame = 0; frame < 60; ++frame) {
    ball->Object().Get<Body>()->velocity = {-10, 0, 1};
    Frame();
  }
  EXPECT_THAT(ball->felt, ElementsAre("collide"));
  // The ball is held at x = 0.5 + 0.5 = 1 while the sideways part of its velocity still carries it
  // 1 unit along the wall in 60 frames.
  EXPECT_NEAR(glm::distance(ball->Position(), Vec3(1, 0, 1)), 0, 1e-3);
}

TEST_F(PhysicsTest, AnOverlapQueryKeepsTheNearest) {
  for (const float x : {4.0f, 1.0f, 20.0f, -2.0f}) Ball(kThings, {x, 0, 0}, 0.5f);
  Ball(kZones, Vec3(0), 0.5f);
  std::array<Collider*, 2> two;
  // The sphere at 20 is out of reach and the zone at the centre is on another layer. Three remain
  // for two places, so the one at 4 is dropped and the others come nearest first.
  ASSERT_EQ(GetPhysics().OverlapSphere(Vec3(0), 10, kThings, two), 2);
  EXPECT_EQ(two[0]->Position().x, 1);
  EXPECT_EQ(two[1]->Position().x, -2);
}

}  // namespace
}  // namespace quarnix
