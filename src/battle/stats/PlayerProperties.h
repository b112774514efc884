#pragma once

#include "battle/stats/CharacterProperties.h"
#include "core/ServiceAccess.h"

namespace quarnix {

/// The numbers that worn items set. They start afresh whenever the items' effects are loaded.
struct EquipmentEffectProperties {
  int percentDamage = 0;
  int percentHealth = 0;
  bool alienExplosionAfterDie = false;
  int doubleExplosionDamage = 1;
  bool immortalWithBullets = false;

  // In percent.
  float criticalRate = 0;
  float criticalPercentage = 0;
  float stargateRecoveryPowerPercentage = 0;
  float marsBeltCooldownPercentage = 0;
  float stargateCooldownDamageMultiply = 0;

  // As fractions.
  float survivalEffectValue = 0;
  float addtionalSpeed = 0;
  float auraDamageMultiply = 0;
  float addtionalDamageToBossMultiply = 0;
  float alienDamageDecreasement = 0;
};

/// The hero's numbers in a run, and the bonuses that equipment, talents and passive skills give to them.
class PlayerProperties : public CharacterProperties, public EquipmentEffectProperties, ServiceAccess {
 public:
  /// The damage that skills start from.
  float Damage() const { return damage * (1 + survivalEffectValue); }

  void LoadTalentData();
  void LoadEquipmentData();
  void LoadEffectData();
  /// Takes away what the items' effects gave, but for the percentages on damage and health.
  void ResetEquipmentEffectAttributes();
  /// Puts the table's base values and what has been loaded together, at full health.
  void CalculateProperties();
  void UpdateAndCalculateTalentData();
  /// Applies the daily challenge's modifiers.
  void BuffPlayer();

  float maxHealth = 0;
  float baseDamage = 0;
  bool stargateEffectTriggered = false;
  int maxPossibleReviveTime = 1;

  float equipmentHealth = 0;
  float equipmentDamage = 0;
  float talentHealth = 0;
  float talentDamage = 0;
  float talentArmor = 0;
  float talentRecovery = 0;

  // Set by passive skills.
  float coolDownPercentage = 0;
  /// The share of the maximum health that one tick of regeneration restores.
  float recoveryPercentage = 0;
  float addtionalExpPercentage = 0;
  float skillDurationPercentage = 0;
  float skillRadiusPercentage = 0;
  float projectileSpeedPercentage = 0;

  // Set by special talents.
  bool refreshSkill = false;
  bool immotalAfterDeath = false;
  float addtionalSpeedPercentage = 0;
  float addtionalRecoveryPercentage = 0;
  float equipmentDropRate = 0;
  float coinDropRate = 0;
  float recoveryDropRate = 0;
  float blueprintDropRate = 0;
  float levelupRecoveryPercentage = 0;
  float doublePowerPercentage = 0;
  float ragePowerPercentage = 0;
  float equipmentEnhancement = 0;
  float bulletSize = 0;
  float bulletSpeed = 0;
  float cooldownDecreasement = 0;
};

/// The numbers of the hero in the loaded scene.
PlayerProperties& GetPlayerProperties();

}  // namespace quarnix
