#pragma once

#include "equipment/effects/Boost.h"
#include "equipment/effects/EffectEquipment.h"

namespace quarnix {

/// Hits may be critical.
class StargateGloves final : public DamageItemEffect {
  void Tier4() override;
  void Tier5() override;
};

/// An aura hurts the aliens around the hero.
class StargateBelt final : public DamageItemEffect {
 public:
  void InstantiateEffectObject() override { AttachToFollower(Templates().Aura()); }

 private:
  void Tier4() override;
  void Tier5() override;
};

/// A surge of damage, once for each mark that the hero's health falls below.
class StargateHelmet final : public HealthItemEffect {
 public:
  StargateHelmet();

  void SubscribeListener() override;
  void InstantiateEffectObject() override { hexaGlowing_ = AttachToFollower(Templates().HexaGlowing()); }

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
