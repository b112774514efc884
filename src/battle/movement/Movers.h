#pragma once

#include "core/BehaviourCore.h"

namespace quarnix {

class Renderer;

/// Flies along its heading.
class SMoveForward : public BehaviourCore {
 public:
  float speed = 0;

 protected:
  void OnFrame() override { Advance(); }
  /// One frame's flight.
  void Advance() { Object().Translate(Object().Forward() * (speed * DeltaTime())); }
};

/// A projectile of the hero's. Each launch speeds up the speed that it had when created by the hero's
/// bonuses.
class SSkillBulletMovement : public SMoveForward {
 public:
  float baseSpeed = 0;
  /// Added to its position at each launch.
  Vec3 offset{0};

 protected:
  void OnCreated() override { baseSpeed = speed; }
  void OnEnabled() override;
};

/// Curves towards a target, twice as fast until it is near, and hides when it gets there.
class SCurveMovement : public SMoveForward {
 public:
  Ref<SceneObject> target;
  float rotateSpeed = 0;
  Callback<> OnTargetReached;

 protected:
  void OnFrame() override;
};

/// Carries an object along an arc, from the start each time it is enabled.
class SBezierMovement : public BehaviourCore {
 public:
  Ref<SceneObject> targetTransform;
  Vec3 startPoint{0}, destinationPoint{0}, startHandle{0}, destinationHandle{0};
  /// Shares of the arc a second.
  float speed = 1;
  Event<> DestinationReachedEvent;

 private:
  void OnEnabled() override;
  void OnFrame() override;

  float t_ = 0;
  bool eventTriggered_ = false;
};

/// Trails after a target as if on a spring that never overshoots.
class SSmoothFollower : public BehaviourCore {
 public:
  Ref<SceneObject> target;

 protected:
  void OnFrame() override;

 private:
  Vec3 velocity_{0};
};

/// Keeps its object turned to a target while that is active.
class SLookAt : public Component {
 public:
  Ref<SceneObject> target;
  Vec3 offset{0};

 private:
  void OnFrame() override;
};

/// Copies its target's position, but not its heading.
class SFollower : public Component {
 public:
  Ref<SceneObject> target;

 private:
  void OnAfterFrame() override { Object().SetPosition(target->Position()); }
};

/// Mirrors a figure that is drawn facing right while its object heads left.
class SFaceHeading : public Component {
 public:
  explicit SFaceHeading(Ref<Renderer> figure) : figure_(std::move(figure)) {}

 private:
  void OnAfterFrame() override;

  Ref<Renderer> figure_;
};

}  // namespace quarnix
