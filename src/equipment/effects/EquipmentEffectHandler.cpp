/*
 * Collects effects as they register, then starts them in two passes: all subscribe before any
 * spawns its objects.
 */
#include "equipment/effects/EquipmentEffectHandler.h"

#include "core/GameEvent.h"

namespace quarnix {

void EquipmentEffectHandler::Init() {
  Events().OnEquipmentEffectAdded.Set(this, &EquipmentEffectHandler::AddEquipmentEffectLogic);
}

void EquipmentEffectHandler::AddEquipmentEffectLogic(EffectEquipment& effect) {
  effect.Init(*this);
  // Shares ownership, so the effect lives on when its maker lets go of it.
  effectEquipments_.push_back(effect.shared_from_this());
}

void EquipmentEffectHandler::SubscribeEffectEvent() {
  for (const auto& effect : effectEquipments_) effect->SubscribeListener();
}

void EquipmentEffectHandler::InstantiateEffectObjects() {
  for (const auto& effect : effectEquipments_) effect->InstantiateEffectObject();
}

}  // namespace quarnix
