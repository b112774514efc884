/*
 * Moves aliens under one freeze switch that the whole scene shares. OnFrame picks Move or
 * StandStill, so movers override those two and need not check the switch. Speed lives in the
 * alien's properties, which must be handed over before the first move. The base and the crash
 * mover shift the position, while the pursuers set a velocity on their body and so have to clear
 * it to stop.
 */
#include "battle/movement/SMovement.h"

#include "core/Tag.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

constexpr float kSlowDownShare = 0.7f;
constexpr float kArrivalDistance = 0.6f;
constexpr int kLeastBounce = 10, kMostBounce = 69;

struct MoveSwitch {
  bool isMovable = true;
  Event<> onChanged;
};

MoveSwitch& Switch() { return CurrentScene().Shared<MoveSwitch>(); }

/// Dwarfs one axis of a heading while keeping its sign, so that a bounce leaves on a random diagonal.
float Scattered(float axis) {
  // Draws 10 to 69, so an axis of 0.6 becomes 10.6 to 69.6, and -0.8 becomes -10.8 to -69.8. An
  // axis of exactly 0 is pushed to the negative side.
  const auto push = float(RulesRandom().Range(kLeastBounce, kMostBounce + 1));
  return axis + (axis > 0 ? push : -push);
}

}  // namespace

// Keeps a reference to the scene's flag, not a copy, so a freeze reaches existing movers at once.
SMovement::SMovement() : isMovable_(Switch().isMovable) {}

bool SMovement::IsMovable() { return Switch().isMovable; }
Event<>& SMovement::OnMovableChanged() { return Switch().onChanged; }

void SMovement::SetMovable(bool isMovable) {
  // Listeners hear only of real changes; freezing twice raises one event.
  if (std::exchange(Switch().isMovable, isMovable) != isMovable) Switch().onChanged();
}

void SMovement::SetDefaultSpeed(float speed) {
  defaultSpeed = speed;
  slowDownSpeed = speed * kSlowDownShare;
}

void SMovement::OnSpeedUpTriggered(float speed) {
  // Also kept in speedUpSpeed, so that ResetToPreviousSpeed can resume the charge after a stop.
  characterProperties->speed = speedUpSpeed = speed;
  isSpeedupActive = true;
}

void SMovement::ResetToDefaultSpeed() {
  characterProperties->speed = defaultSpeed;
  isSpeedupActive = false;
}

void SMovement::OnSlowdownTriggered() {
  if (!isSpeedupActive) characterProperties->speed = slowDownSpeed;
}

void SMovement::Move() {
  Object().Translate(Object().Forward() * (characterProperties->speed * DeltaTime()));
}

void SPursuingMovement::Move() {
  // Flattened after normalising, so a difference in height takes away some of the speed along the
  // ground.
  if (target) rb->velocity = Flat(Normalized(target->Position() - Position())) * characterProperties->speed;
}

void SPursuingMovement::StandStill() {
  if (rb) rb->velocity = Vec3(0);
}

void SPursuingLookMovement::ResetMovement() {
  ResetAimSpeed();
  characterProperties->speed = defaultSpeed;
  lookAtTarget = moveToTarget = true;
  wallCollision = false;
}

void SPursuingLookMovement::Move() {
  // On top of its target it would turn about in every frame.
  const bool isStalking = lookAtTarget && target && !isSpeedupActive;
  // A charge skips this stop and carries on through its target.
  if (isStalking && glm::distance(target->Position(), Position()) < kArrivalDistance) return StandStill();

  if (lookAtTarget) TurnToTarget(aimSpeed);
  rb->velocity = moveToTarget ? Object().Forward() * characterProperties->speed : Vec3(0);
}

void SPursuingLookMovement::TurnToTarget(float turnSpeed) {
  if (!target) return;
  const Vec3 dirToPlayer = target->Position() - Position();
  Object().TurnTowards(dirToPlayer, turnSpeed * DeltaTime());
}

void SPursuingLookMovement::OnCollision(Collider& wall) {
  if (!wallCollision) return;
  Vec3 forward = Object().Forward();
  // The flip must come before the scattering, which keeps the sign it is given and so preserves
  // the turn away from the wall.
  if (wall.HasTag(Tag::UP_WALL) || wall.HasTag(Tag::DOWN_WALL)) forward.z = -forward.z;
  if (wall.HasTag(Tag::LEFT_WALL) || wall.HasTag(Tag::RIGHT_WALL)) forward.x = -forward.x;
  forward.z = Scattered(forward.z);
  forward.x = Scattered(forward.x);
  Object().SetForward(forward);
}

void SCrashLookMovement::Move() {
  if (isAimToPlayer) TurnToTarget(rotateSpeed);
  // Calls the base mover directly, which bypasses the body's velocity and the stop near the
  // target.
  SMovement::Move();
}

}  // namespace quarnix
