#pragma once

#include "battle/stats/CharacterProperties.h"
#include "core/BehaviourCore.h"

namespace quarnix {

class Body;

/// Moves an alien straight ahead, at the speed in its properties. It is the base of all the aliens' movers.
class SMovement : public BehaviourCore {
 public:
  SMovement();

  /// False while the aliens are frozen. Every scene starts with it true.
  static bool IsMovable();
  static void SetMovable(bool isMovable);
  static Event<>& OnMovableChanged();

  void SetDefaultSpeed(float speed);
  void OnSpeedUpTriggered(float speed);
  void ResetToDefaultSpeed();
  /// A charge is not slowed.
  void OnSlowdownTriggered();
  void ResetToPreviousSpeed() { characterProperties->speed = isSpeedupActive ? speedUpSpeed : defaultSpeed; }
  void OnStopMovement() { characterProperties->speed = 0; }

  /// Handed over by the alien, which owns them.
  CharacterProperties* characterProperties = nullptr;
  float defaultSpeed = 0;
  float speedUpSpeed = 10;
  float slowDownSpeed = 0;
  bool isSpeedupActive = false;

 protected:
  /// One frame's movement, unless the aliens are frozen.
  virtual void Move();
  virtual void StandStill() {}

 private:
  void OnFrame() final { isMovable_ ? Move() : StandStill(); }
  void OnDisabled() final { StandStill(); }

  const bool& isMovable_;
};

/// Drives its body straight at a target.
class SPursuingMovement : public SMovement {
 public:
  Ref<SceneObject> target;
  Ref<Body> rb;

 protected:
  void Move() override;
  void StandStill() override;
};

/// Turns towards its target and drives the way it faces. The bosses' skills switch either half off.
class SPursuingLookMovement : public SPursuingMovement {
 public:
  static constexpr float DEFAULT_SPEED = 100;

  void ResetAimSpeed() { aimSpeed = DEFAULT_SPEED; }
  /// Back to walking after the target.
  void ResetMovement();

  /// The share of the turn that it makes in a second.
  float aimSpeed = DEFAULT_SPEED;
  bool lookAtTarget = true;
  bool moveToTarget = true;
  /// Bounces off walls.
  bool wallCollision = false;

 protected:
  void Move() override;
  void TurnToTarget(float turnSpeed);

 private:
  void OnCollision(Collider& wall) override;
};

/// Rushes ahead by position rather than by velocity.
class SCrashLookMovement : public SPursuingLookMovement {
 public:
  float rotateSpeed = 12;
  bool isAimToPlayer = false;

 private:
  void Move() override;
};

}  // namespace quarnix
