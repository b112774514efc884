#pragma once

#include <vector>

#include "core/BehaviourCore.h"
#include "engine/scene/Template.h"
#include "skills/ActiveSkill.h"
#include "skills/weapons/WeaponBonuses.h"

namespace quarnix {

class Renderer;
class SDamageTrigger;

/// The lashes around the hero. An attack cracks some of them, one after another.
class SLasso : public BehaviourCore {
 public:
  void StartLassoEffect() { StartCoroutine(Attack()); }
  void SetLassoRevolutionImage();
  void SetLassoAddtionalScale(float addtionalWidthMultipler);

  /// In the order of cracking.
  std::vector<Ref<SDamageTrigger>> lassoChildObject;
  std::vector<Ref<Renderer>> lassoImages;
  Color evolutionColor;

  float power = 0;
  int number = 0;
  /// Either of these makes every hit heal the hero.
  bool evolution = false, equipmentRecover = false;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  Routine Attack();
  void StartEffectTransition(std::size_t segment);
  void OnAttack() const;

  /// Kept, since a lash may crack again before it is back.
  std::vector<Vec3> restPositions_;
  float playerMaxHealth_ = 0;
};

/// Lashes out around the hero, beginning straight ahead.
class FlamingLassoSkill final : public ActiveSkill {
 public:
  FlamingLassoSkill(SceneObject& container, const ISkillBulletReferences& references,
                    const LassoBonuses& weapon);

  void SpawnSkillObjects() override;
  void DestroySkillObject() override;

 private:
  void OnLevelUpFinish() override;
  void UpdateNumber() override { number = baseNumber + flamingLasso_.addtionalNumber; }
  void OnEvolutionTriggered() override;
  Routine SkillCoroutine() override;

  Ref<SceneObject> objectContainer_;
  LassoBonuses flamingLasso_;
  Template<SLasso> lassoPrefab_;
  /// Empty again after the run, when a last card may still be picked.
  Ref<SLasso> lasso_;
};

}  // namespace quarnix
