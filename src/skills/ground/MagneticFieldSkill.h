#pragma once

#include "core/BehaviourCore.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "skills/ActiveSkill.h"

namespace quarnix {

class ParticleSystem;
class SphereCollider;

/// The field round the hero. The aliens inside it take their damage themselves, by the zone's tag.
class SMagneticFX : public BehaviourCore {
 public:
  void SetRadius(float radius);
  void SwitchToEvolutionEffect();

  Ref<SphereCollider> damageZone;
  Ref<ParticleSystem> damgeZoneParticle, damageZoneParticleEvo;
  AudioClip sound;
  float volume = 1;

 private:
  void OnEnabled() override { StartCoroutine(Hum()); }

  Routine Hum();
};

/// Keeps a field round the hero that grows with its level; once evolved, it also slows the aliens.
class MagneticFieldSkill final : public ActiveSkill {
 public:
  MagneticFieldSkill(SceneObject& container, const ISkillBulletReferences& references);

  void SpawnSkillObjects() override;
  void DestroySkillObject() override;

 private:
  void OnLevelUpFinish() override;
  void OnEvolutionTriggered() override;

  void CalculateFieldRadius();

  Ref<SceneObject> objectContainer_;
  Template<SMagneticFX> fieldPrefab_;
  /// Empty again after the run, when a last card may still be picked.
  Ref<SMagneticFX> magneticFX_;
};

}  // namespace quarnix
