#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Animator;
class FloatingStick;
class PlayerProperties;

/// Turns the hero towards the stick and walks them the way they face, sliding along walls.
class SPlayerMovementController : public BehaviourCore {
 public:
  void CreateJoystick(SceneObject& area);
  /// Shows or hides the stick, and starts or stops walking.
  void EnableControl(bool enable);
  /// Lets go of the stick until it is pressed again.
  void ResetMovement();
  /// For a few seconds, after which the animator is told to land.
  void SwitchToFlyMode();
  /// Shoves the hero away from `origin`, less so the further off it is and not at all beyond `reach`. A blast
  /// underfoot throws them backwards. `force` is the speed that it gives at its centre.
  void AddExplosionForce(float force, Vec3 origin, float reach);
  bool IsMoving() const { return isMoving_; }
  /// Notes that the hero touches, or has left, the wall with this tag.
  void SetWallTouched(std::string_view tag, bool touched);

  /// In every frame in which the stick moves the hero.
  Event<> OnMoving;

  Template<FloatingStick> joystickPrefab;
  Ref<FloatingStick> joystick;
  Ref<Animator> animator;
  /// Handed over by the player, which owns them.
  const PlayerProperties* playerProperties = nullptr;
  /// The share of the turn that the hero makes in a second.
  float rotateSpeed = 0;

 private:
  void OnCreated() override;
  void OnFrame() override;

  bool MoveToDir(Vec2 joyStickDir);
  Vec3 CalculateDirection() const { return AlongWalls(Object().Forward()); }
  Vec3 AlongWalls(Vec3 moveDirection) const;
  void Drift();
  void ForgetBossWalls();
  void Land();

  /// The velocity that blasts have left.
  Vec3 shove_{0};
  bool isMoving_ = false, flyMode_ = false;
  bool isCollidedWithUpWall_ = false, isCollidedWithDownWall_ = false;
  bool isCollidedWithLeftWall_ = false, isCollidedWithRightWall_ = false;
};

/// Tells the hero's mover which walls its trigger touches.
class SWallDetector : public Component {
 public:
  Ref<SPlayerMovementController> playerMovementController;

 private:
  void OnTriggerStay(Collider& wall) override;
  void OnTriggerLeave(Collider& wall) override;
};

/// A body that holds the horde at arm's length but cannot move the hero: wherever it was shoved, it goes back
/// to its parent.
class SCrowdBumper : public Component {
 private:
  void OnPhysicsStep(float /*seconds*/) override { Object().SetLocalPosition(Vec3(0)); }
};

}  // namespace quarnix
