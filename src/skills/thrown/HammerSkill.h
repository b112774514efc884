#pragma once

#include "battle/movement/Movers.h"
#include "skills/PooledSkill.h"

namespace quarnix {

class SDamageTrigger;

/// Passes through two aliens and stops at the third. It is too heavy for the hero's speed bonuses.
class SHammer : public SSkillBulletMovement {
 public:
  Ref<SDamageTrigger> damageTrigger;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void OnAlienTouched();
  void Hide() { Object().SetActive(false); }

  int touchedAliens_ = 0;
};

/// A hammer that no alien stops.
class SAnvil final : public SHammer {
 private:
  void OnCreated() override {}
};

/// Throws hammers at the nearest alien; once evolved, anvils to all points of the compass.
class HammerSkill final : public PooledSkill {
 public:
  explicit HammerSkill(const ISkillBulletReferences& references);

 private:
  Routine SkillCoroutine() override;

  void Throw(SHammer& hammer, float heading) const;

  SkillPool<SHammer> hammerPool_;
  SkillPool<SAnvil> anvilPool_;
};

}  // namespace quarnix
