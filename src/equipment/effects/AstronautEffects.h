#pragma once

#include "equipment/effects/EffectEquipment.h"

namespace quarnix {

/// Dying aliens explode.
class AstronautGloves final : public DamageItemEffect {
  void Tier4() override;
  void Tier5() override;
};

/// A fallen boss gives a damage bonus, which every hit on the hero wears down.
class AstronautBelt final : public DamageItemEffect {
 public:
  void SubscribeListener() override;
  void InstantiateEffectObject() override;

 private:
  void Tier4() override;
  void Tier5() override { additonalDamage_ = 0.5f; }

  void OnBossDefeated();
  void OnEveryDamageTaked();

  Ref<SSurvivalEffect> survivalEffect_;
  float additonalDamage_ = 0;
};

/// Kills raise a barrier that takes one hit, or at level 2 every hit for a moment.
class AstronautHat final : public HealthItemEffect {
 public:
  void SubscribeListener() override;
  void InstantiateEffectObject() override;

 private:
  void Tier4() override;
  void Tier5() override { protectiveBarrierLevel_ = 2; }

  void OnEveryAlienDie();
  void TriggerBarrier();
  void InvokeDamageLogic();
  void DisableBarrier();

  Ref<SEffectController> barrierEffect_;
  RoutineHandle collapse_;
  int protectiveBarrierLevel_ = 0;
};

/// A hit on the hero sets off a burst of radiation.
class AstronautShirt final : public HealthItemEffect {
 public:
  AstronautShirt() : HealthItemEffect(kSuitHealthBonuses) {}

  void SubscribeListener() override;
  void InstantiateEffectObject() override;

 private:
  void Tier4() override;
  void Tier5() override { deadlyRadiationLevel_ = 2; }

  void OnEveryDamageTaked() { deadlyRadiation_->TriggerRadiationEffect(); }

  Ref<SDeadlyRadiation> deadlyRadiation_;
  int deadlyRadiationLevel_ = 0;
};

/// The hero walks faster, and heals by walking.
class AstronautShoes final : public HealthItemEffect {
 public:
  AstronautShoes() : HealthItemEffect({.better = 10, .god = 20}) {}

  void SubscribeListener() override;

 private:
  void Tier4() override;
  void Tier5() override { Register(); }

  void CalculateMovementTime();

  /// The game time before which walking does not heal again.
  double countValue_ = 0;
};

}  // namespace quarnix
