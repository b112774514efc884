#pragma once

#include <optional>

#include "battle/movement/Movers.h"

namespace quarnix {

class SDamageTrigger;

/// A projectile that rebounds from the edges of the screen until its time is up.
class SBouncyBall : public BehaviourCore {
 public:
  void SetSpeed(float speed) { skillBulletMovement->speed = speed; }

  Ref<SDamageTrigger> damageTrigger;
  Ref<SSkillBulletMovement> skillBulletMovement;
  Event<> OnForwardVectorChanged;

 protected:
  void OnTriggerEnter(Collider& other) override;
  /// An eighth of a turn, always the same way, if the other is an alien.
  void GlanceOffAlien(const Collider& other);

 private:
  void OnEnabled() override;
  void Hide() { Object().SetActive(false); }
};

/// A ball that also glances off every alien.
class SAlienBouncyBall final : public SBouncyBall {
 private:
  void OnTriggerEnter(Collider& other) override;
};

/// A ball with a head, which rolls and looks the way it goes.
class SRobotBb8 final : public SBouncyBall {
 public:
  Ref<Renderer> body, head;
  /// Ploughs through aliens rather than glance off them.
  bool evolution = false;

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

/// A drill bores straight through the crowd, and only the screen's edges turn it.
class SDrillkBullet final : public SBouncyBall {};

/// A drill that never stops. It swings from one alien near the hero to the next.
class SEvolutionDrill final : public SSkillBulletMovement {
 public:
  Ref<SDamageTrigger> damageTrigger;
  /// The share of the turn that it makes in a second.
  float rotateSpeed = 0;

 private:
  void OnFrame() override;

  Ref<SceneObject> target_;
  std::optional<Vec3> targetPosition_;
  /// The game time at which it picks another target.
  double interval_ = 0;
};

}  // namespace quarnix
