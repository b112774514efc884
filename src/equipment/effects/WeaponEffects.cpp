/*
 * Adds 10 to the hero's percent damage at Tier2 and 15 at Tier5, on top of what is there, while
 * each weapon's Tier3 sets one bonus and calls Register.
 */
#include "equipment/effects/WeaponEffects.h"

#include "battle/stats/PlayerProperties.h"

namespace quarnix {

void WeaponEffect::Tier2() { playerProperties.percentDamage += 10; }
void WeaponEffect::Tier5() { playerProperties.percentDamage += 15; }

void StiffingDagger::Tier3() {
  daggerAdditionalDamagePercentage = 30;
  Register();
}

void FlamingLasso::Tier3() {
  addtionalNumber = 1;
  Register();
}

void GunslingerHeavy::Tier3() {
  addtionalDuration = 0.3f;
  Register();
}

}  // namespace quarnix
