#pragma once

#include "equipment/effects/Boost.h"
#include "equipment/effects/EffectEquipment.h"

namespace quarnix {

/// Mini bosses take more damage.
class MarsGloves final : public DamageItemEffect {
  void Tier4() override;
  void Tier5() override;
};

/// Kills shorten the skills' cooldowns, a point at a time.
class MarsBelt final : public DamageItemEffect {
 public:
  void SubscribeListener() override;

 private:
  void Tier4() override;
  void Tier5() override { maxDecreasement_ = 30; }

  void OnEveryAlienDie();

  /// In percent.
  float maxDecreasement_ = 0;
};

/// An item that answers a great kill with a series of heals.
class HealCycleEffect : public HealthItemEffect {
 protected:
  using HealthItemEffect::HealthItemEffect;

  bool IsHealing() const { return recoveryCoroutine_.IsRunning(); }
  void RestartCycle() { RestartCoroutine(recoveryCoroutine_, RecoveryRoutine()); }

  /// Each heal's share of the maximum health.
  float healthMultiply = 0;
  /// Shows while the cycle runs. May be left out.
  Ref<SEffectController> euphoric;

 private:
  void Tier4() final;
  Routine RecoveryRoutine();

  RoutineHandle recoveryCoroutine_;
};

/// A boss starts the heals, unless they run already.
class MarsHelmet final : public HealCycleEffect {
 public:
  MarsHelmet() : HealCycleEffect(kUsualHealthBonuses) {}

  void SubscribeListener() override;

 private:
  void Tier5() override { healthMultiply = 0.05f; }

  void OnBossDefeated();
};

/// A boss or a mini boss starts the heals afresh.
class MarsSuit final : public HealCycleEffect {
 public:
  MarsSuit() : HealCycleEffect(kSuitHealthBonuses) {}

  void SubscribeListener() override;
  void InstantiateEffectObject() override { euphoric = AttachToFollower(Templates().Euphoric()); }

 private:
  void Tier5() override { healthMultiply = 0.06f; }
};

/// A hit would weaken the aliens and a kill would raise the damage, each for a moment. Both ship switched
/// off, so the shield is an ornament only.
class MarsBoots final : public HealthItemEffect {
 public:
  /// Each is off while its routine runs, and on again after it.
  bool decreasementRoutineEnable = false, increasementRoutineEnable = false;

  MarsBoots();

  void SubscribeListener() override;
  void InstantiateEffectObject() override { shieldEffect_ = AttachToFollower(Templates().ShieldEffect()); }

 private:
  void Tier4() override { Register(); }
  void Tier5() override;

  void OnEveryDamageTaked();
  void OnEveryAlienDie();
  Routine AlienDamageDecreasementRoutine();
  Routine DamageIncreasementRoutine();

  Ref<SEffectController> shieldEffect_;
  Boost boost_;
  RoutineHandle alienDamageDecreasementCoroutine_, damageIncreasementCoroutine_;
};

}  // namespace quarnix
