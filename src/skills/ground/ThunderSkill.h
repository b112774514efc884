#pragma once

#include <vector>

#include "skills/PooledSkill.h"

namespace quarnix {

class SDamageTrigger;

/// One bolt of lightning, which hits whatever stands on its spot in the moment that it lasts.
class SThunderFX : public BehaviourCore {
 public:
  static constexpr float kDamageZoneRadius = 1;
  static constexpr Wait kThunderExistent = GameSeconds(0.35f);

  void PlaySound() const;

  Ref<SDamageTrigger> damageTrigger;
  EvolvingLook bolt;
  std::vector<AudioClip> thunderSounds;
  float volume = 1;

 private:
  void OnEnabled() override { DelayCallAction(&SThunderFX::Hide, kThunderExistent); }
  void OnDisabled() override { Object().SetPosition(Constant::hidenPosition); }
  void Hide() { Object().SetActive(false); }
};

/// Strikes the nearest alien and the ground around it; once evolved, every spot twice.
class ThunderSkill final : public PooledSkill {
 public:
  explicit ThunderSkill(const ISkillBulletReferences& references);

 private:
  Routine SkillCoroutine() override;

  void Strike(Vec3 spot, bool isEcho);

  SkillPool<SThunderFX> thunderPool_;
};

}  // namespace quarnix
