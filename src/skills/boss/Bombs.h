#pragma once

#include "skills/boss/EnemyProjectiles.h"

namespace quarnix {

class Animator;
class ParticleSystem;
class Renderer;

/// Lies in a red zone, flickers ever faster and blows up.
class SBomb : public SHazard {
 public:
  static constexpr float kDelayFlickerFast = 2, kFastFlickerSeconds = 3;

  Ref<ParticleSystem> redZone;
  /// The blast with its sound; shown when it goes off.
  Ref<SceneObject> explosion;
  Ref<Collider> explosionCollider;
  Ref<Renderer> bombIcon;
  /// Its parameter "Fast" speeds the flicker up.
  Ref<Animator> animator;

  void TriggerRedZone();
  void TriggerExplosionRoutine() { RestartCoroutine(coroutine_, Burn()); }
  /// Cuts the fuse short.
  void TriggerExplosion() { RestartCoroutine(coroutine_, Blast()); }

 protected:
  void OnEnabled() override;
  virtual void OnBlast() = 0;

 private:
  Routine Burn();
  Routine Blast();

  RoutineHandle coroutine_;
};

/// A bomb that throws eight bullets in a star.
class SScatterBomb : public SBomb {
 public:
  Template<SEnemyProjectile> bullet;
  float projectileSpeed = 0;

 private:
  void OnCreated() override;
  void OnBlast() override;

  UDynamicPool<SEnemyProjectile> bulletPool_;
};

class SIceBomb : public SScatterBomb {};
class SBouncyBulletBomb : public SScatterBomb {};

/// A bomb that is lobbed to its place, and that goes off early when the hero steps on it.
class SExplosionBomb : public SBomb {
 public:
  Ref<SBezierMovement> bezierMovement;
  /// On the bomb's own object.
  Ref<Collider> playerSensor;
  /// Shows where it will come down, for as long as it flies.
  Ref<SceneObject> landingMark;

  void StartExplosionRoutine();

 private:
  void OnEnabled() override;
  void OnAfterFrame() override { landingMark->SetPosition(bezierMovement->destinationPoint); }
  void OnTriggerEnter(Collider&) override { TriggerExplosion(); }
  void OnBlast() override;
};

}  // namespace quarnix
