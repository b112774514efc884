/*
 * Lets movers run for a set time and checks where they end, how often they report arrival and
 * whether they switch themselves off.
 */
#include "battle/movement/Movers.h"

#include "support/CombatTest.h"

namespace quarnix {
namespace {

class MoversTest : public CombatTest {};

TEST_F(MoversTest, EveryLaunchOfABulletTakesTheBonusesAfresh) {
  Stats().bulletSpeed = 10;
  Stats().projectileSpeedPercentage = 15;
  SceneObject& object = Create("Bullet");
  // Switched off before the mover is added, so that each launch below is a real change from
  // inactive to active.
  object.SetActive(false);
  object.Add<SSkillBulletMovement>()->speed = 20;
  for (int launch = 0; launch < 2; ++launch) {
    object.SetPosition(Vec3(0));
    object.SetActive(true);
    Frames(60);
    // Both bonuses are percentages and add up: 20 * (1 + 0.10 + 0.15) = 25. A speed left raised by
    // the first launch would carry the second to 31.25.
    EXPECT_NEAR(object.Position().z, 25, 0.01f);
    object.SetActive(false);
  }
}

TEST_F(MoversTest, ACurveReachesItsTargetAtAnySpeedAndHeight) {
  for (const float speed : {4.0f, 45.0f}) {
    int arrivals = 0;
    const auto rocket = Spawn<SCurveMovement>();
    rocket->Object().SetPosition({6, 1.5f, 1});
    rocket->target = Hero().Object();
    rocket->speed = speed;
    rocket->rotateSpeed = 3 * speed;
    rocket->OnTargetReached = {this, [&] { ++arrivals; }};
    Wait(3);
    EXPECT_EQ(arrivals, 1) << "speed " << speed;
    EXPECT_FALSE(rocket->Object().IsActive());
  }
}

TEST_F(MoversTest, AnArcLandsOnTimeAndSaysSoOnce) {
  int landings = 0;
  const auto bomb = Spawn<SBezierMovement>();
  bomb->targetTransform = bomb->Object();
  bomb->startHandle = {0, 4, 0};
  bomb->destinationHandle = {6, 4, 0};
  bomb->destinationPoint = {6, 0, 0};
  bomb->speed = 2;
  bomb->DestinationReachedEvent.Add(this, [&] { ++landings; });
  Frames(15);
  // Halfway along the arc the two handles weigh 0.375 each, so y is 0.375 * 4 + 0.375 * 4 = 3.
  EXPECT_NEAR(bomb->Position().y, 3, 0.01f);
  // Runs a few frames past the landing, where a second report would show.
  Frames(20);
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(bomb->Position().x, 6, 1e-4f);
}

TEST_F(MoversTest, ASmoothFollowerClosesInWithoutOvershooting) {
  const auto drone = Spawn<SSmoothFollower>();
  drone->Object().SetPosition({10, 0, 0});
  drone->target = Hero().Object();
  Wait(0.7f);
  EXPECT_NEAR(drone->Position().x, 4.06f, 0.1f);
  Wait(3);
  EXPECT_GT(drone->Position().x, 0);
  EXPECT_LT(drone->Position().x, 0.01f);
}

}  // namespace
}  // namespace quarnix
