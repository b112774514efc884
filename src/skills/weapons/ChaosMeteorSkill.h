#pragma once

#include "engine/graphics/Picture.h"
#include "skills/PooledSkill.h"

namespace quarnix {

class SphereCollider;
class SpriteRenderer;

/// A rock that falls on its object's place and leaves the ground burning for a while.
class SChaosMeteor : public BehaviourCore {
 public:
  /// The radius at which the fire is drawn before it is scaled.
  static constexpr float kDrawnRadius = 0.35f;
  static constexpr Wait kTimeFallChaos = GameSeconds(1.2f);

  void SetRadius(float radius);
  Wait TimeBurning() const;
  void TriggerAffectChaosMeteor() { StartCoroutine(FallAndBurn()); }
  void ExplosionChaosMeteor() { SetLanded(true); }
  /// Ends the blast early. The ground burns on.
  void BurningChaosMeteor() const;

  Ref<SpriteRenderer> chaosMeteorImage;
  Picture regularIcon, evolutionIcon;
  /// Both are shown from the landing on.
  Ref<SceneObject> explosionChaosMeteorFX, burningChaosMeteorFX;
  EvolvingLook blast, fire;
  Ref<SphereCollider> damageZone;
  bool evolution = false;

 private:
  void OnEnabled() override;

  Routine FallAndBurn();
  void SetLanded(bool landed);
};

/// Scatters meteors around the hero; once evolved, lays a whole ring of them.
class ChaosMeteorSkill final : public PooledSkill {
 public:
  explicit ChaosMeteorSkill(const ISkillBulletReferences& references);

 private:
  void OnLevelUpFinish() override;
  Routine SkillCoroutine() override;

  void DropMeteor(Vec3 position, bool evolved);

  SkillPool<SChaosMeteor> chaosMeteorPool_;
};

}  // namespace quarnix
