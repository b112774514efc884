#pragma once

#include <string_view>

#include "core/Pool.h"
#include "core/StateMachine.h"
#include "data/config/SkillType.h"
#include "skills/SkillObjects.h"

namespace quarnix {

class Animator;
class SPursuingLookMovement;

/// Each names a state, and a parameter, of the boss's animator.
enum class AnimationSkillState { Crash, Skill1, Skill2, Skill3 };
std::string_view NameOf(AnimationSkillState state);

/// One attack of a boss, as a state of its machine. It reads its numbers once, when it is first entered.
class SNewBossSkill : public State {
 public:
  BossSkillType bossSkillType{};
  AnimationSkillState animatorStateName = AnimationSkillState::Crash;
  Ref<Animator> animator;
  Ref<SPursuingLookMovement> movement;
  Ref<SceneObject> bossTransform;
  bool startSkillCoroutineOnEnable = true;
  bool applyMovementSpeedOnEnable = false;

  /// The three moments of the attack's animation. All states of a boss hear them; only the current one acts.
  void EnterSkillEffect() { IfCurrent(&SNewBossSkill::OnEnterEffect); }
  void StartSkillEffect() { IfCurrent(&SNewBossSkill::OnStartEffect); }
  void StopSkillEffect() { IfCurrent(&SNewBossSkill::OnStopEffect); }

  virtual void StartSkillCoroutine() { skillCoroutine_ = StartCoroutine(SkillCoroutine()); }
  void StopSkillCoroutine() { StopCoroutine(skillCoroutine_); }

  int Number() const { return number; }

 protected:
  static constexpr Wait kShootingDelay = GameSeconds(0.2f);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  virtual void SpawnSkillObjects() {}
  virtual Routine SkillCoroutine() = 0;
  virtual void OnEnterEffect() {}
  virtual void OnStartEffect() {}
  virtual void OnStopEffect() {}

  bool IsCurrent() const { return Object().IsActiveInHierarchy(); }
  static const SceneObject& Player();
  void ReturnToWalking() { ChangeState("WalkingState"); }

  /// A filled pool whose objects stay where they are put and go when the boss does.
  template <class T>
  UDynamicPool<T> MakePool(Template<T> source, PoolSize size) {
    UDynamicPool<T> pool(std::move(source), {.parent = Hazards(), .appendNumbers = size.growStep});
    pool.CreateObjects(size.readyMade);
    return pool;
  }
  SceneObject& Hazards();

  float power = 0;
  int number = 0;
  Wait coolDownDelay;
  float aimSpeed = 0, baseSpeed = 0, projectileSpeed = 0;

 private:
  void UpdateBaseAttributes();
  void UpdateNumber() { number = baseNumber_; }
  void UpdatePower();
  void UpdateCoolDown() { coolDownDelay = GameSeconds(baseCooldown_); }
  void IfCurrent(void (SNewBossSkill::*effect)()) {
    if (IsCurrent()) (this->*effect)();
  }

  float basePower_ = 0, baseCooldown_ = 0;
  int baseNumber_ = 0;
  RoutineHandle skillCoroutine_;
  Ref<SceneObject> hazards_;
};

/// Beside a skill that would go on for ever: sends the boss back to walking, where it picks its skill anew.
class SSkillTimeLimit : public State {
 public:
  explicit SSkillTimeLimit(float seconds) : seconds_(seconds) {}

 private:
  void OnEnabled() override;

  float seconds_;
};

}  // namespace quarnix
