/*
 * Keeps one field about the hero and sizes it by level and radius bonus. The damage is not dealt
 * here: a level-up writes power and slowdown into the shared ZonePowers, while the field object
 * carries the zone, its particles and a repeating hum.
 */
#include "skills/ground/MagneticFieldSkill.h"

#include "battle/damage/ZonePowers.h"
#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "core/sound/SSoundController.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "skills/ISkillBulletReferences.h"
#include "skills/SkillObjects.h"

namespace quarnix {
namespace {

constexpr float kHumSeconds = 10;

}  // namespace

void SMagneticFX::SetRadius(float radius) {
  damageZone->radius = radius;
  // Particles are sized by diameter, the zone by radius: a radius of 3 gives particles of 6. Both
  // effects are resized, so the evolved one already fits when it takes over.
  damgeZoneParticle->SetStartSize(2 * radius);
  damageZoneParticleEvo->SetStartSize(2 * radius);
}

void SMagneticFX::SwitchToEvolutionEffect() {
  damgeZoneParticle->Stop();
  damageZoneParticleEvo->Play();
}

Routine SMagneticFX::Hum() {
  while (true) {
    SoundController().PlayWithTimeStamp(sound, AudioType::Skill, volume, kHumSeconds, 1);
    co_yield GameSeconds(kHumSeconds);
  }
}

MagneticFieldSkill::MagneticFieldSkill(SceneObject& container, const ISkillBulletReferences& references)
    : ActiveSkill(SkillType::MagneticField),
      objectContainer_(container),
      fieldPrefab_(references.MagneticFx) {
  Events().OnInfluenceSkillLevelUp.Add(this, &MagneticFieldSkill::CalculateFieldRadius);
}

void MagneticFieldSkill::SpawnSkillObjects() {
  magneticFX_ = Instantiate(fieldPrefab_, {.parent = objectContainer_.Get(), .position = Vec3(0)});
}

void MagneticFieldSkill::DestroySkillObject() {
  if (magneticFX_) DestroySoon(magneticFX_->Object());
}

void MagneticFieldSkill::OnLevelUpFinish() {
  ActiveSkill::OnLevelUpFinish();
  ZonePowers::Get().magneticField = power;
  // Written at every level-up, false included, so a value left from before does not outlast it.
  ZonePowers::Get().isSlowDownTriggered = evolution;
  CalculateFieldRadius();
}

void MagneticFieldSkill::OnEvolutionTriggered() {
  if (magneticFX_) magneticFX_->SwitchToEvolutionEffect();
}

void MagneticFieldSkill::CalculateFieldRadius() {
  if (!magneticFX_) return;
  // Level 0 counts as 1, so the field never shrinks to nothing by level. Level 3 with a bonus of
  // 0.1 gives a radius of 3.3.
  const auto radius = float(std::clamp(level, 1, maxSkillLevel));
  magneticFX_->SetRadius(radius * (1 + GetPlayerProperties().skillRadiusPercentage));
}

}  // namespace quarnix
