/*
 * Turns the special talents bought so far into changes to the hero's properties for a run. Loading
 * goes through the owned slots and adds up their effects, then applies the two that need the
 * finished sums, equipment enhancement and speed. The free skill is only noted while loading, so
 * the trigger has to come afterwards.
 */
#include "progression/talents/TalentSpecialHandler.h"

#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameStateData.h"
#include "data/save/ProgressionData.h"

namespace quarnix {
namespace {

constexpr Wait kFreeSkillDelay = GameSeconds(0.3f);

/// The hero's numbers as they are without passive skills.
PlayerProperties CalculatedWith(PlayerProperties properties, float equipmentEnhancement) {
  // The properties came in by value, so recalculating them leaves the caller's hero as it was.
  properties.equipmentEnhancement = equipmentEnhancement;
  properties.CalculateProperties();
  return properties;
}

}  // namespace

// Effects are added to the hero, so a second call on the same properties would count them twice.
void TalentSpecialHandler::LoadSpecialTalentData() {
  // The index counts from 0: a saved 7 means 8 slots to visit, and -1 means none. The table's size
  // caps the count, so no slot past its end is looked up.
  const int owned = std::min(DataController().GetTalentData().lastestAvailableSpecialIndex + 1,
                             DataFactory().GetTalentCount());
  for (int slot = 0; slot < owned; ++slot) Apply(DataFactory().GetTalentSpecialType(slot));
  if (playerProperties_.equipmentEnhancement > 0) EnhanceEquipment();
  // The percentages are summed before they are applied: 10 and 20 make 30, so a speed of 5 becomes
  // 6.5, where raising it twice would give 6.6.
  playerProperties_.speed += playerProperties_.speed * playerProperties_.addtionalSpeedPercentage / 100;
}

// Slots of the same type stack where the effect is a sum, while the flags are simply set again. A
// slot without a special talent arrives as None and changes nothing.
void TalentSpecialHandler::Apply(TalentSpecialType type) {
  using enum TalentSpecialType;
  PlayerProperties& hero = playerProperties_;
  // clang-format off
  switch (type) {
    case FreeSkill:             addtionalSkillAcquired_ = true;         break;
    case RefreshSkill:          hero.refreshSkill = true;               break;
    case Speedup:               hero.addtionalSpeedPercentage += 10;    break;
    case Recovery10:            hero.addtionalRecoveryPercentage += 10; break;
    case EquipmentDrop:         hero.equipmentDropRate += 0.01f;        break;
    case CoinDrop:              hero.coinDropRate += 0.1f;              break;
    case ImmotalAfterDeath:     hero.immotalAfterDeath = true;          break;
    case RecoveryDrop:          hero.recoveryDropRate += 0.1f;          break;
    case BlueprintDrop:         hero.blueprintDropRate += 0.01f;        break;
    case LevelupRecovery:       hero.levelupRecoveryPercentage += 20;   break;
    case DoublePower8:          hero.doublePowerPercentage += 8;        break;
    case RagePower08:           hero.ragePowerPercentage += 0.8f;       break;
    case EquipmentEnhancement5: hero.equipmentEnhancement += 5;         break;
    case BulletSize:            hero.bulletSize += 30;                  break;
    case BulletSpeed:           hero.bulletSpeed += 30;                 break;
    case CooldownDecreasement5: hero.cooldownDecreasement += 5;         break;
    case Speedup2:              hero.addtionalSpeedPercentage += 20;    break;
    case NightVision:
    case None:                                                          break;
  }
  // clang-format on
}

void TalentSpecialHandler::EnhanceEquipment() {
  // Calculating afresh would undo what a resumed run has restored, so only the gain is carried over.
  PlayerProperties& hero = playerProperties_;
  // Both copies start from the same hero and differ only in the enhancement, so their ratio is the
  // gain from it alone. If base damage goes from 200 to 210, the gain is 1.05, and a current
  // damage of 260 becomes 273 with its other bonuses kept.
  const PlayerProperties plain = CalculatedWith(hero, 0);
  const PlayerProperties enhanced = CalculatedWith(hero, hero.equipmentEnhancement);
  const float damageGain = enhanced.baseDamage / plain.baseDamage;
  hero.baseDamage *= damageGain;
  hero.damage *= damageGain;
  hero.maxHealth *= enhanced.maxHealth / plain.maxHealth;
  // A hero at full health stays full under the raised maximum; a wounded one keeps its current
  // health.
  if (DataController().GetGameStateData()->IsHealthFull()) hero.health = hero.maxHealth;
}

void TalentSpecialHandler::TriggerAddtionalSkillAcquiranceIfPossible() {
  if (addtionalSkillAcquired_)
    DelayCall({this, [] { Events().OnAddtionalSkillAcquired(); }}, kFreeSkillDelay);
}

}  // namespace quarnix
