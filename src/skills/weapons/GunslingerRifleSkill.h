#pragma once

#include "battle/movement/Movers.h"
#include "skills/PooledSkill.h"
#include "skills/weapons/WeaponBonuses.h"

namespace quarnix {

class SDamageTrigger;

/// A bolt that stops at its first alien.
class SLazeBullet : public SSkillBulletMovement {
 public:
  void PlayShootSound() const { PlaySkillSound(shootSound, volume); }
  void TriggerBulletDelayHide(Wait existenceTime) { DelayCallAction(&SLazeBullet::Hide, existenceTime); }
  void Hide() { Object().SetActive(false); }

  Ref<SDamageTrigger> damageTrigger;
  AudioClip shootSound;
  float volume = 1;

 protected:
  virtual void OnAlienTouched() { Hide(); }

 private:
  void OnCreated() override;
};

/// A bolt that passes through two aliens and stops at the third.
class SThroughAliensBullet final : public SLazeBullet {
 private:
  void OnEnabled() override;
  void OnAlienTouched() override;

  int count_ = 0;
};

/// Fires a fan of bolts the way that the hero faces. The fan fills from its left edge.
class GunslingerRifleSkill final : public PooledSkill {
 public:
  GunslingerRifleSkill(const ISkillBulletReferences& references, const RifleBonuses& weapon);

 private:
  Routine SkillCoroutine() override;

  void FireRound();
  SLazeBullet& SpawnBullet(float forwardAngle);

  RifleBonuses gunslingerHeavy_;
  SkillPool<SLazeBullet> bulletPool_;
  SkillPool<SThroughAliensBullet> throughAlienBulletPool_;
};

}  // namespace quarnix
