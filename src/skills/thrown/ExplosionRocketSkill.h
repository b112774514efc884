#pragma once

#include "skills/PooledSkill.h"

namespace quarnix {

class SDamageTrigger;
class SSkillBulletMovement;

/// Flies until it touches an alien, and then turns into its blast.
class SExplosionRocket : public BehaviourCore {
 public:
  /// Switches between the flying rocket and the blast.
  void ActiveRocket(bool isActive);
  /// Starts the clock of a rocket that has just been launched.
  virtual void LightFuse() { TriggerAutoHide(); }

  Ref<SceneObject> rocketImage;
  Ref<Collider> alienDectection;
  Ref<SDamageTrigger> damageTrigger, explosionDamageTrigger;
  Ref<SSkillBulletMovement> skillBulletMovement;
  AudioClip rocketFlySound;

 protected:
  void TriggerExplosion();

 private:
  void OnCreated() override;
  void TriggerAutoHide();
  void Hide() { Object().SetActive(false); }

  RoutineHandle hideCoroutine_;
};

/// Explodes a moment after its launch, wherever it is by then.
class SRocketEvolution final : public SExplosionRocket {
 public:
  void LightFuse() override { TriggerExplosionDelay(); }

  Event<> OnExplosionTriggered;

 private:
  void OnCreated() override;

  void TriggerExplosionDelay();
  void PlayBlastSound() const;
};

/// Fires rockets at the nearest alien.
class ExplosionRocketSkill final : public PooledSkill {
 public:
  explicit ExplosionRocketSkill(const ISkillBulletReferences& references);

 private:
  Routine SkillCoroutine() override;

  void FireAt(Vec3 target);

  SkillPool<SExplosionRocket> rocketPool_;
  SkillPool<SRocketEvolution> evolutionRocketPool_;
};

}  // namespace quarnix
