#pragma once

#include <vector>

#include "battle/damage/SDpsAttacker.h"
#include "skills/boss/EnemyProjectiles.h"

namespace quarnix {

class ParticleSystem;

/// One lightning strike, announced by a red circle.
class SBossThunderFX : public SHazard {
 public:
  static constexpr float kRedCircleDelay = 0.85f;

  Ref<ParticleSystem> redCircle;
  /// The lightning with its sound; shown when it falls.
  Ref<SceneObject> thunderFX;
  Ref<Collider> damageCollider;

  void StartThunderRoutine() { StartCoroutine(ThunderRoutine()); }
  void StartRedlineState();
  void StartThunderState();
  void StartHideCoroutine();
  void ChangeRedCircleLifeTime(float lifeTime);

 private:
  void OnDisabled() override { thunderFX->SetActive(false); }

  Routine ThunderRoutine();
};

/// A jet of fire that the boss's animation turns on and off.
class SBossFlameThrower : public SDpsAttacker {
 public:
  Ref<ParticleSystem> flameParticle;
  std::vector<Ref<Collider>> damageBoxes;

  void StartFlame();
  void StopFlame();
};

/// Warning lines for a fan of shots. They turn with their object.
class STsunamiRedlines : public Component {
 public:
  std::vector<Ref<SceneObject>> redlines;

  /// Shows as many of the lines as it has.
  void SetRedlines(Vec3 direction, int number);
  void ClearAllRedlines();
};

}  // namespace quarnix
