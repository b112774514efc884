#pragma once

#include <vector>

#include "skills/PooledSkill.h"
#include "skills/weapons/WeaponBonuses.h"

namespace quarnix {

class SDamageTrigger;
class SLookAt;
class SSkillBulletMovement;

/// A blade that homes on one alien and stops at the first that it touches.
class SDagger : public BehaviourCore {
 public:
  void PlayLaunchSound() const;
  void TriggerAutoHide();

  Ref<SLookAt> lookAt;
  Ref<SDamageTrigger> damageTrigger;
  Ref<SSkillBulletMovement> skillBulletMovement;
  std::vector<AudioClip> launchSounds;

 protected:
  virtual void OnAlienTouched() { Hide(); }

 private:
  void OnCreated() override;
  void Hide() { Object().SetActive(false); }
};

class SSplitableDagger final : public SDagger {
 public:
  /// With the dagger, just before it hides.
  Callback<const SceneObject&> OnDaggerSplit;

 private:
  void OnAlienTouched() override;
};

/// Throws volleys of daggers at the nearest alien; once evolved, shurikens without a pause.
class DaggerSkill final : public PooledSkill {
 public:
  DaggerSkill(const ISkillBulletReferences& references, const DaggerBonuses& weapon);

 private:
  int NextLevel() const override {
    return std::max(ActiveSkill::NextLevel(), stiffingDagger_.daggerStartLevel);
  }
  void UpdatePower() override;
  Routine SkillCoroutine() override;

  std::function<void(SSplitableDagger&)> SplitOnHit();
  SDagger& NextDagger(bool splitable);
  void SpawnDagger(SDagger& dagger, Vec3 position, float heading, Ref<SceneObject> lookAtTarger,
                   bool playLaunchSound) const;
  void SplitDagger(const SceneObject& origionDagger);

  DaggerBonuses stiffingDagger_;
  SkillPool<SDagger> daggerPool_, shurikenPool_;
  SkillPool<SSplitableDagger> splitableDaggerPool_, splitableShurikenPool_;
};

}  // namespace quarnix
