#pragma once

#include "battle/damage/SDpsAttacker.h"
#include "skills/boss/SNewBossSkill.h"

namespace quarnix {

class ParticleSystem;

/// A swamp. Its own machine leads from a red warning to the poison.
class SPoisonSwam : public BehaviourCore {
 public:
  Ref<SDpsAttacker> attacker;

  void SetPower(float power) { attacker->dpsProperties->damage = power; }
};

class SPoisonSwamRedState : public State {
 public:
  static constexpr float kWarningSeconds = 1.5f;

 private:
  void OnEnabled() override;
};

class SPoisonSwamDamageState : public State {
 public:
  Ref<ParticleSystem> swam;
  Ref<SceneObject> attacker;

  void ActiveSwam();

 private:
  void OnEnabled() override { ActiveSwam(); }
  void OnDisabled() override { attacker->SetActive(false); }
};

/// Leaves puddles wherever its object goes. They dry up at once when it is hidden.
class SPoisonTrail : public BehaviourCore {
 public:
  Template<SDpsAttacker> attacker;
  float attackerSpawnDelay = 0.5f;
  float power = 0;
  /// Whether a change of the delay takes effect.
  bool useUpdateDelay = false;

 private:
  void OnCreated() override;
  void OnEnabled() override { StartCoroutine(Drip()); }
  void OnDisabled() override { attackerPool_.HideAll(); }
  void OnDestroyed() override;

  Routine Drip();

  UDynamicPool<SDpsAttacker> attackerPool_;
  Wait delay_;
};

/// Swamps open around the hero. From its first entry on the boss also leaves a trail, whatever state it is
/// in.
class SPoisonState : public SNewBossSkill {
 public:
  Template<SPoisonSwam> poisonSwam;
  Template<SPoisonTrail> poisonTrail;

 private:
  void SpawnSkillObjects() override;
  Routine SkillCoroutine() override;

  UDynamicPool<SPoisonSwam> poisonSwamPool_;
};

}  // namespace quarnix
