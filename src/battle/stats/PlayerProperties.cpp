/*
 * Builds the hero's numbers in stages: the Load methods collect bonuses from talents, worn items
 * and their effects, CalculateProperties joins them with the base values, and BuffPlayer then
 * applies the challenge's modifiers. The calculation overwrites health, damage and speed, so the
 * buffs have to come after it.
 */
#include "battle/stats/PlayerProperties.h"

#include "battle/player/SPlayer.h"
#include "battle/stats/BuffPlayerManager.h"
#include "core/BehaviourUtility.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "equipment/effects/EffectEquipment.h"

namespace quarnix {

PlayerProperties& GetPlayerProperties() { return ServiceAccess::GameInstance().player->playerProperties; }

void PlayerProperties::LoadTalentData() {
  talentHealth = talentDamage = talentArmor = talentRecovery = 0;
  const SDataFactory& tables = DataFactory();
  // The saved index is that of the last talent bought, so index 4 means 5 talents and -1 none. The
  // cap keeps the loop within the table.
  const int bought =
      std::min(DataController().GetTalentData().lastestAvailableTalentIndex + 1, tables.GetTalentCount());
  for (int slot = 0; slot < bought; ++slot) {
    const auto power = float(tables.GetTalentPower(slot));
    switch (tables.GetTalentType(slot)) {
      case TalentType::Attack:
        talentDamage += power;
        break;
      case TalentType::HP:
        talentHealth += power;
        break;
      case TalentType::Armor:
        talentArmor += power;
        break;
      case TalentType::Recovery:
        talentRecovery += power;
        break;
    }
  }
}

void PlayerProperties::LoadEquipmentData() {
  equipmentHealth = equipmentDamage = 0;
  for (const auto& item : DataController().GetGameData().equipments.equiping) {
    // An item gives its power to health or to damage, never to both.
    const bool givesHealth = BehaviourUtility::CheckTypeEquipment(item->category);
    (givesHealth ? equipmentHealth : equipmentDamage) += item->GetPower();
  }
}

void PlayerProperties::ResetEquipmentEffectAttributes() {
  // Starts from the defaults and carries over just the two percentages, so a field added to the
  // struct is reset without a change here.
  EquipmentEffectProperties bare;
  bare.percentDamage = percentDamage;
  bare.percentHealth = percentHealth;
  static_cast<EquipmentEffectProperties&>(*this) = bare;
}

void PlayerProperties::LoadEffectData() {
  // The percentages are cleared by hand because the reset below preserves them.
  percentDamage = percentHealth = 0;
  ResetEquipmentEffectAttributes();
  for (const auto& item : DataController().GetGameData().equipments.equiping) {
    if (const auto effect = EffectEquipment::GetEffectByType(item->type)) effect->ApplyTier(item->tier);
  }
}

void PlayerProperties::CalculateProperties() {
  const SDataFactory& tables = DataFactory();
  equipmentHealth = RaisedByPercent(equipmentHealth, equipmentEnhancement);
  equipmentDamage = RaisedByPercent(equipmentDamage, equipmentEnhancement);
  // Flat bonuses are added before the percentage: base 100, equipment 50 and talents 50 at 20
  // percent give 240.
  health = maxHealth =
      RaisedByPercent(tables.GetPlayerBaseHealth() + equipmentHealth + talentHealth, float(percentHealth));
  damage = baseDamage =
      RaisedByPercent(tables.GetPlayerBaseDamage() + equipmentDamage + talentDamage, float(percentDamage));
  armor = talentArmor;
  // This bonus is a fraction, not a percentage: 0.1 makes the hero 10 percent faster.
  speed = tables.GetPlayerBaseSpeed() * (1 + addtionalSpeed);
}

void PlayerProperties::UpdateAndCalculateTalentData() {
  LoadTalentData();
  CalculateProperties();
}

void PlayerProperties::BuffPlayer() {
  const BuffPlayerManager& buffs = *GameInstance().buffPlayerManager;
  maxHealth *= buffs.buffHealth;
  // Health follows the new maximum only if the record says that it was full, so a wounded hero is
  // not healed by the buff.
  if (DataController().GetGameStateData()->IsHealthFull()) health = maxHealth;
  damage *= buffs.buffDamage;
  speed *= buffs.buffSpeed;
}

}  // namespace quarnix
