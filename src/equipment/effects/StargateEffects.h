#pragma once

#include "equipment/effects/EffectEquipment.h"

namespace quarnix {

/// A passing factor on one of the hero's numbers. It does not stack, and its end leaves whatever else has
/// multiplied the number meanwhile.
class Boost {
 public:
  explicit Boost(float& value) : value_(value) {}

  void Begin(float factor);
  void End();

 private:
  float& value_;
  float factor_ = 1;
  float unboosted_ = 0;
};

/// Hits may be critical.
class StargateGloves final : public DamageItemEffect {
  void Tier4() override;
  void Tier5() override;
};

/// An aura hurts the aliens around the hero.
class StargateBelt final : public DamageItemEffect {
 public:
  void InstantiateEffectObject() override { AttachToFollower(Templates().aura); }

 private:
  void Tier4() override;
  void Tier5() override;
};

/// A surge of damage, once for each mark that the hero's health falls below.
class StargateHelmet final : public HealthItemEffect {
 public:
  StargateHelmet();

  void SubscribeListener() override;
  void InstantiateEffectObject() override { hexaGlowing_ = AttachToFollower(Templates().hexaGlowing); }

 private:
  void Tier4() override;
  void Tier5() override;

  void OnEveryDamageTaked();
  Routine StargateEffectRoutine();

  Ref<SEffectController> hexaGlowing_;
  Boost boost_;
  RoutineHandle stargateCoroutine_;
  size_t currentThresold_ = 0;
};

/// Heals are stronger, and kills heal.
class StargateSuit final : public HealthItemEffect {
 public:
  StargateSuit() : HealthItemEffect(kSuitHealthBonuses) {}

  void SubscribeListener() override;

 private:
  void Tier4() override;
  void Tier5() override { Register(); }

  void OnEveryAlienDie();
};

/// Kills give a burst of speed.
class StargateBoots final : public HealthItemEffect {
 public:
  StargateBoots();

  void SubscribeListener() override;

 private:
  void Tier4() override { Register(); }
  void Tier5() override;

  void OnEveryAlienDie();
  Routine SpeedBoost();

  Boost boost_;
  RoutineHandle speedBoostCoroutine_;
};

}  // namespace quarnix
