/*
 * Turns an attempted hit into lost health, and reports death through the return value and a
 * callback. The boss and player variants only adjust or veto the hit before handing it to the
 * shared path.
 */
#include "battle/damage/DamageReceiver.h"

#include "battle/stats/PlayerProperties.h"
#include "battle/stats/RunChapter.h"
#include "core/SGameInstance.h"
#include "services/test_tools/Cheat.h"

namespace quarnix {

bool DamageReceiver::TakeDamage(float damage, DamageMessage message) {
  // Read before the event, since a listener may lower the shield during this very attempt.
  const bool absorbed = isShielded;
  OnDamageLogicInvoked();
  return isAttackable && !absorbed && TriggerDamageLogic(damage, message);
}

bool DamageReceiver::TriggerDamageLogic(float damage, DamageMessage message) {
  // With the default minimum, 10 damage against 8 armour takes 3, not 2.
  totalDamage = std::max(damage - characterProperties_.armor, MinimumDamage());
  characterProperties_.health -= totalDamage;
  OnCharacterTakeDamage(totalDamage);

  // A listener may have healed the character.
  if (characterProperties_.health > 0 || std::exchange(dieFlag, true)) return false;
  OnCharacterDie(message);
  return true;
}

bool BossDamageReceiver::TakeDamage(float damage, DamageMessage message) {
  return DamageReceiver::TakeDamage(damage + damage * playerProperties_.addtionalDamageToBossMultiply,
                                    message);
}

// Immortality stops the attempt before any event is raised.
bool PlayerDamageReceiver::TakeDamage(float damage, DamageMessage message) {
  return !ServiceAccess::GameInstance().cheat->enablePlayerImmortal &&
         DamageReceiver::TakeDamage(damage, message);
}

float PlayerDamageReceiver::MinimumDamage() const { return float(SelectedChapter()); }

}  // namespace quarnix
