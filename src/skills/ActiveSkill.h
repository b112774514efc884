#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "skills/Skill.h"

namespace quarnix {

class NeighbourPositions;

/// A skill that attacks by itself, from one endless routine. It takes the hero's damage and cooldown bonuses
/// as they are when it gains a level.
class ActiveSkill : public Skill {
 public:
  void StartSkillCoroutine() override { StartAsSkillRoutine(SkillCoroutine()); }
  /// True from the start of the routine on, even after it has ended.
  bool WasStarted() const { return skillCoroutine_.has_value(); }
  void StopCoroutineSkill();
  /// For the end of the run. What is in flight is left to finish.
  virtual void DestroySkillObject() {}
  void TriggerHidden() override;

  Wait CoolDownDelay() const { return GameSeconds(baseCooldown); }

  /// How many projectiles make a volley.
  int number = 0;
  /// Seconds between volleys, less the hero's bonuses.
  float baseCooldown = 0;

 protected:
  /// Between the shots of a volley.
  static constexpr Wait kShootingDelay = GameSeconds(0.2f);
  /// From the hero's feet to where a projectile starts.
  static constexpr Vec3 kProjectileOffset{0, 0.5f, 0};

  using Skill::Skill;

  static Vec3 PlayerPosition();
  /// The alien to aim at, if a living one is known.
  static Ref<SceneObject> ClosestAlien();
  static const NeighbourPositions& Neighbours();

  void UpdateSkillData() override;
  void UpdatePower() override;
  void OnLevelUpFinish() override;
  virtual void UpdateNumber() { number = baseNumber; }
  virtual void OnEvolutionTriggered();
  virtual void HideSkillObjects() {}
  virtual Routine SkillCoroutine();

  void StartAsSkillRoutine(Routine routine) { skillCoroutine_ = StartCoroutine(std::move(routine)); }
  /// Shows a weapon's cooldown under the hero.
  void StartCooldownAnimation() const;

  int baseNumber = 0;
  float projectileScale = 1;
  float rotateSpeed = 0;
  float projectileSpeed = 0;

 private:
  void UpdateCoolDown();

  std::optional<RoutineHandle> skillCoroutine_;
};

}  // namespace quarnix
