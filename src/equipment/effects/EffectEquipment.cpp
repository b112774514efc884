/*
 * Turns an equipment type and a tier into changes to the hero. GetEffectByType makes the effect,
 * and ApplyTier runs its tier hooks, which alter the player's properties at once or call Register.
 * Registering raises an event through which the handler takes the effect in, gives it the
 * templates and later starts it.
 */
#include "equipment/effects/EffectEquipment.h"

#include "battle/player/SPlayer.h"
#include "battle/player/SPlayerMovementController.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/scene/Scene.h"
#include "equipment/effects/AstronautEffects.h"
#include "equipment/effects/MarsEffects.h"
#include "equipment/effects/StargateEffects.h"
#include "equipment/effects/WeaponEffects.h"

namespace quarnix {

// The game's player must exist before an effect is made. `player` is declared first in the class,
// so it is bound by the time `playerProperties` is taken from it.
EffectEquipment::EffectEquipment()
    : player(*GameInstance().player), playerProperties(player.playerProperties) {}

// The effects need a shared_ptr owner from the start, because the handler calls shared_from_this
// on those that register, and that throws on an object without one.
std::shared_ptr<EffectEquipment> EffectEquipment::GetEffectByType(EquipmentType type) {
  switch (type) {
    case EquipmentType::StiflingDagger:
      return std::make_shared<StiffingDagger>();
    case EquipmentType::FlamingLasso:
      return std::make_shared<FlamingLasso>();
    case EquipmentType::GunslingerHeavy:
      return std::make_shared<GunslingerHeavy>();
    case EquipmentType::AstronautGloves:
      return std::make_shared<AstronautGloves>();
    case EquipmentType::AstronautBelt:
      return std::make_shared<AstronautBelt>();
    case EquipmentType::AstronautHat:
      return std::make_shared<AstronautHat>();
    case EquipmentType::AstronautShirt:
      return std::make_shared<AstronautShirt>();
    case EquipmentType::AstronautShoes:
      return std::make_shared<AstronautShoes>();
    case EquipmentType::StargateGloves:
      return std::make_shared<StargateGloves>();
    case EquipmentType::StargateBelts:
      return std::make_shared<StargateBelt>();
    case EquipmentType::StargateHelmet:
      return std::make_shared<StargateHelmet>();
    case EquipmentType::StargateSuit:
      return std::make_shared<StargateSuit>();
    case EquipmentType::StargateBoots:
      return std::make_shared<StargateBoots>();
    case EquipmentType::MarsGloves:
      return std::make_shared<MarsGloves>();
    case EquipmentType::MarsBelt:
      return std::make_shared<MarsBelt>();
    case EquipmentType::MarsHelmet:
      return std::make_shared<MarsHelmet>();
    case EquipmentType::MarsSuit:
      return std::make_shared<MarsSuit>();
    case EquipmentType::MarsBoots:
      return std::make_shared<MarsBoots>();
  }
  // Reached by a value that matches no case, so callers have to test the result.
  return nullptr;
}

// The checks are not exclusive, so percentages add up: a God belt gets 10 + 15 = 25. Order matters
// where Tier5 overwrites a value from Tier4, as with the Astronaut belt's 0.2 and 0.5.
void EffectEquipment::ApplyTier(int tier) {
  if (tier >= kGoodTier) Tier2();
  if (tier >= kBetterTier) Tier3();
  if (tier >= kEpicTier) Tier4();
  if (tier >= kLegendTier) Tier5();
  if (tier >= kGodTier) Tier6();
}

// One list serves all effects. An effect that listens to another event needs it added here, or it
// goes on hearing it after this call.
void EffectEquipment::UnSubscribeListener() {
  Events().OnAlienDie.Remove(this);
  Events().OnBossDefeated.Remove(this);
  Events().OnMiniBossDie.Remove(this);
  player.damageReceiver.OnCharacterTakeDamage.Remove(this);
  player.damageReceiver.OnDamageLogicInvoked.Remove(this);
  player.movementComponent->OnMoving.Remove(this);
}

// Templates() dereferences a null pointer until the handler has called Init in answer to this
// event.
void EffectEquipment::Register() { Events().OnEquipmentEffectAdded(*this); }

Ref<SEffectController> EffectEquipment::AttachToFollower(const Template<SEffectController>& look) const {
  return Instantiate(look, {.parent = player.follower.Get()});
}

bool EffectEquipment::IsKillMilestone(int kills) {
  const int total = DataController().GetGameStateData()->totalDefeatedAliens;
  // Zero needs its own test, since 0 % 500 is 0 as well. The answer stays true until the total
  // changes, so ask once per kill.
  return total > 0 && total % kills == 0;
}

void DamageItemEffect::Tier3() { playerProperties.percentDamage += 10; }
void DamageItemEffect::Tier6() { playerProperties.percentDamage += 15; }

void HealthItemEffect::Tier3() { playerProperties.percentHealth += bonuses_.better; }
void HealthItemEffect::Tier6() { playerProperties.percentHealth += bonuses_.god; }

}  // namespace quarnix
