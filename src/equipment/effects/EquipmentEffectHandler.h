#pragma once

#include <memory>
#include <vector>

#include "equipment/effects/EffectEquipment.h"

namespace quarnix {

/// Keeps those effects of the worn items that have a part to play in the run.
class EquipmentEffectHandler final : public ClassInstanceCore, public IEffectObjectReferences {
 public:
  Template<SSurvivalEffect> survivalEffect;
  Template<SDeadlyRadiation> deadlyRadiation;
  Template<SEffectController> barrierEffect, shieldEffect, euphoric, aura, hexaGlowing;

  /// From now on it takes in every effect that registers.
  void Init();
  void Clear() { effectEquipments_.clear(); }

  /// These two start the effects, in this order, as a run begins.
  void SubscribeEffectEvent();
  void InstantiateEffectObjects();

  /// The registered effect of that class, if any.
  template <class T>
  T* GetEquipmentEffect() const {
    for (const auto& effect : effectEquipments_) {
      if (T* found = dynamic_cast<T*>(effect.get())) return found;
    }
    return nullptr;
  }

 private:
  const Template<SSurvivalEffect>& SurvivalEffect() const override { return survivalEffect; }
  const Template<SEffectController>& BarrierEffect() const override { return barrierEffect; }
  const Template<SDeadlyRadiation>& DeadlyRadiation() const override { return deadlyRadiation; }
  const Template<SEffectController>& ShieldEffect() const override { return shieldEffect; }
  const Template<SEffectController>& Euphoric() const override { return euphoric; }
  const Template<SEffectController>& Aura() const override { return aura; }
  const Template<SEffectController>& HexaGlowing() const override { return hexaGlowing; }

  void AddEquipmentEffectLogic(EffectEquipment& effect);

  std::vector<std::shared_ptr<EffectEquipment>> effectEquipments_;
};

}  // namespace quarnix
