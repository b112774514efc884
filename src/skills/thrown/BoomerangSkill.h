#pragma once

#include "engine/math/Curve.h"
#include "skills/PooledSkill.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {

class SDamageTrigger;

/// Flies along the line to its destination as its curve says, cutting all that it passes.
class SBoomerang : public BehaviourCore {
 public:
  Ref<SDamageTrigger> damageTrigger;
  /// 0 is where it was thrown and 1 the destination.
  Curve movementCurve;
  Vec3 destination{0};

 private:
  void OnEnabled() override;

  void Hide() { Object().SetActive(false); }
};

/// The turning hub of a blade that spirals away from it.
class SEvolutionBoomerang : public SRotate {
 public:
  Ref<SDamageTrigger> damageTrigger;
  Ref<SceneObject> boomerangObject;

 private:
  void OnEnabled() override { boomerangObject->SetLocalPosition(Vec3(0)); }
};

/// Throws boomerangs in random directions; once evolved, two blades that spiral outwards.
class BoomerangSkill final : public PooledSkill {
 public:
  explicit BoomerangSkill(const ISkillBulletReferences& references);

 private:
  Routine SkillCoroutine() override;

  void ThrowBoomerang();
  void ThrowEvolutionBoomerang(float heading);

  SkillPool<SBoomerang> boomerangPool_;
  SkillPool<SEvolutionBoomerang> evolutionBoomerangPool_;
};

}  // namespace quarnix
