/*
 * A frame moves the hero twice, first by the velocity that blasts have left and then by the stick.
 * Both movements pass through AlongWalls, which removes what leads into a touched wall. The wall
 * flags behind it are kept by the trigger events of SWallDetector, and are cleared by hand when a
 * boss dies.
 */
#include "battle/player/SPlayerMovementController.h"

#include "battle/alien/SNewBoss.h"
#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "data/config/BattleTypes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FloatingStick.h"

namespace quarnix {
namespace {

// Compared with a squared length, so the stick has to be pushed to about 0.32 before it counts.
constexpr float kSquaredDeadZone = 0.1f;
constexpr float kFlightSeconds = 4;
/// The speed, in units a second, that a shove loses in a second.
constexpr float kFooting = 2;

}  // namespace

void SPlayerMovementController::OnCreated() {
  Events().OnBossDie.Add(this, &SPlayerMovementController::ForgetBossWalls);
}

void SPlayerMovementController::CreateJoystick(SceneObject& area) {
  joystick = Instantiate(joystickPrefab, {.parent = &area});
  joystick->onPressed.Add(this, [] { Events().OnJoystickTouched(); });
}

void SPlayerMovementController::EnableControl(bool enable) {
  if (joystick) joystick->Object().SetActive(enable);
  SetEnabled(enable);
}

void SPlayerMovementController::ResetMovement() {
  if (joystick) joystick->Release();
}

void SPlayerMovementController::SwitchToFlyMode() {
  // A second call during the flight finds the flag set and schedules nothing, so it does not
  // prolong the flight.
  if (!std::exchange(flyMode_, true))
    DelayCallAction(&SPlayerMovementController::Land, GameSeconds(kFlightSeconds));
}

void SPlayerMovementController::Land() {
  flyMode_ = false;
  animator->SetBool("IsFlying", false);
}

void SPlayerMovementController::AddExplosionForce(float force, Vec3 origin, float reach) {
  // Height is dropped, so a blast above or below pushes along the ground and only the level
  // distance counts.
  const Vec3 away = (Object().Position() - origin) * Vec3(1, 0, 1);
  const float distance = glm::length(away);
  if (distance >= reach) return;
  // Shoves add up. A force of 10 with a reach of 4 gives 7.5 at distance 1. At distance 0 there is
  // no direction to normalise, so the hero's backward direction stands in.
  shove_ += (distance > 0 ? away / distance : -Object().Forward()) * (force * (1 - distance / reach));
}

void SPlayerMovementController::Drift() {
  const float speed = glm::length(shove_);
  if (speed == 0) return;
  // Only the step is bent along the walls. The shove itself keeps its full direction, so it pushes
  // on once the wall is left.
  Object().Translate(AlongWalls(shove_) * DeltaTime());
  // At a speed of 6 a frame of 0.1 seconds takes off 0.2 and leaves 5.8. The lower bound stops a
  // long frame from turning the shove round.
  shove_ *= std::max(1 - kFooting * DeltaTime() / speed, 0.0f);
}

void SPlayerMovementController::OnFrame() {
  Drift();
  isMoving_ = joystick && MoveToDir(joystick->Direction());
  animator->SetBool("IsRunning", isMoving_);
}

bool SPlayerMovementController::MoveToDir(Vec2 joyStickDir) {
  if (glm::dot(joyStickDir, joyStickDir) < kSquaredDeadZone) return false;
  Object().TurnTowards({joyStickDir.x, 0, joyStickDir.y}, rotateSpeed * DeltaTime());
  // The step follows the facing after the turn, not the stick, so the hero walks a curve towards a
  // new direction. How far the stick is pushed does not change the speed.
  Object().Translate(CalculateDirection() * (playerProperties->speed * DeltaTime()));
  OnMoving();
  return true;
}

Vec3 SPlayerMovementController::AlongWalls(Vec3 moveDirection) const {
  // The sign picks the wall that matters, so the hero can still walk away from a touched one. With
  // the upper wall touched, (0.6, 0, 0.8) becomes (0.6, 0, 0): the hero slides, but more slowly.
  if (moveDirection.z > 0 ? isCollidedWithUpWall_ : isCollidedWithDownWall_) moveDirection.z = 0;
  if (moveDirection.x > 0 ? isCollidedWithRightWall_ : isCollidedWithLeftWall_) moveDirection.x = 0;
  return moveDirection;
}

void SPlayerMovementController::SetWallTouched(std::string_view tag, bool touched) {
  if (tag == Tag::UP_WALL) isCollidedWithUpWall_ = touched;
  if (tag == Tag::DOWN_WALL) isCollidedWithDownWall_ = touched;
  if (tag == Tag::LEFT_WALL) isCollidedWithLeftWall_ = touched;
  if (tag == Tag::RIGHT_WALL) isCollidedWithRightWall_ = touched;
}

// The fence goes without a leave event. A wall that stays is reported again by the next physics step.
void SPlayerMovementController::ForgetBossWalls() {
  // Only the sides that the fence can have closed are forgotten: up and down where the width is
  // limited, left and right where the height is, and all four on an unlimited map.
  const SceneType shape = GameInstance().sceneType;
  if (shape == SceneType::Unlimited || shape == SceneType::WidthLimited)
    isCollidedWithUpWall_ = isCollidedWithDownWall_ = false;
  if (shape == SceneType::Unlimited || shape == SceneType::HeightLimited)
    isCollidedWithLeftWall_ = isCollidedWithRightWall_ = false;
}

void SWallDetector::OnTriggerStay(Collider& wall) {
  playerMovementController->SetWallTouched(wall.GetTag(), true);
}
void SWallDetector::OnTriggerLeave(Collider& wall) {
  playerMovementController->SetWallTouched(wall.GetTag(), false);
}

}  // namespace quarnix
