/*
 * Moves the bouncing projectiles and the hunting drill. Balls change direction only when they
 * touch something: screen edges send them inwards, and some kinds also turn at aliens. After each
 * such turn they raise OnForwardVectorChanged. The drill steers itself anew each frame instead.
 */
#include "skills/thrown/BouncyBalls.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/player/SAlienSensor.h"
#include "battle/player/SPlayer.h"
#include "core/Layer.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "skills/SkillObjects.h"

namespace quarnix {
namespace {

/// Degrees, and degrees a second.
constexpr float kForwardRotation = 45;
constexpr float kRotatingSpeed = 200;
constexpr double kSecondsPerTarget = 0.4;
constexpr float kFirstRoamDistance = 7;

}  // namespace

// The timer starts with each enabling, so a ball that is used again gets its full time.
void SBouncyBall::OnEnabled() { DelayCallAction(&SBouncyBall::Hide, GameInstance().bouncyBallDuration); }

// The edges move with the hero and can overtake a ball, so it is sent inwards rather than just reversed.
void SBouncyBall::OnTriggerEnter(Collider& other) {
  if (other.GetLayer() != Layer::ScreenEdge) return;
  Vec3 forwardVector = Object().Forward();
  // Only the component across the edge changes. A heading of (0.6, 0, 0.8) leaves the top edge as
  // (0.6, 0, -0.8), and one that already points inwards stays as it is.
  if (other.HasTag(Tag::TOP_FRUSTUM_COLLIDER)) forwardVector.z = -std::abs(forwardVector.z);
  if (other.HasTag(Tag::BOT_FRUSTUM_COLLIDER)) forwardVector.z = std::abs(forwardVector.z);
  if (other.HasTag(Tag::RIGHT_FRUSTUM_COLLIDER)) forwardVector.x = -std::abs(forwardVector.x);
  if (other.HasTag(Tag::LEFT_FRUSTUM_COLLIDER)) forwardVector.x = std::abs(forwardVector.x);
  Object().SetForward(forwardVector);
  OnForwardVectorChanged();
}

void SBouncyBall::GlanceOffAlien(const Collider& other) {
  if (!Tag::CompareAlienTag(other)) return;
  Object().SetHeading(Object().Heading() + kForwardRotation);
  OnForwardVectorChanged();
}

void SAlienBouncyBall::OnTriggerEnter(Collider& other) {
  SBouncyBall::OnTriggerEnter(other);
  GlanceOffAlien(other);
}

void SRobotBb8::OnFrame() {
  const bool rightwards = Object().Forward().x > 0;
  body->flipX = head->flipX = rightwards;
  // Going right the body rolls by a negative angle, otherwise by a positive one: a frame of 0.02
  // seconds turns it by 4 degrees.
  const float turn = (rightwards ? -1.0f : 1.0f) * kRotatingSpeed * DeltaTime();
  body->Object().SetRoll(std::fmod(body->Object().Roll() + turn, 360.0f));
}

void SRobotBb8::OnTriggerEnter(Collider& other) {
  SBouncyBall::OnTriggerEnter(other);
  if (!evolution) GlanceOffAlien(other);
}

void SEvolutionDrill::OnFrame() {
  const SGameInstance& game = GameInstance();
  // The interval starts at 0, so the first frame already looks for a target.
  if (const double now = GetTime().Now(); now >= interval_) {
    interval_ = now + kSecondsPerTarget;
    target_ = game.player->alienSensor->PickRandomAlienTransform();
  }
  // The last position is kept when the target is gone or none was found, so the drill flies on
  // towards it until another is picked. The roaming point serves only while no alien has been
  // found yet.
  if (target_) targetPosition_ = target_->Position();
  if (!targetPosition_) targetPosition_ = game.neighbourPositions->GetNeighbourPos(kFirstRoamDistance);

  Object().TurnTowards(*targetPosition_ - Position(), rotateSpeed * DeltaTime());
  // It flies at twice its speed.
  Advance();
  Advance();
}

}  // namespace quarnix
