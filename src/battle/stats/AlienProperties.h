#pragma once

#include "battle/stats/CharacterProperties.h"

namespace quarnix {

/// The numbers of one alien, boss or item chest.
class AlienProperties : public CharacterProperties {
 public:
  /// Takes a row of the alien table, scaled by the chapter, the minute of the run and the trial being played.
  void LoadPropertiesOfType(int alienType);

  /// The factor by which the run's clock has raised the health of every new alien.
  static float AddtionalPowerByMinutes();
  static void SetAddtionalPowerByMinutes(float factor);

  int type = 0;
  float maxHealth = 0;
  float exp = 0;
  /// The chapter's power factor.
  float addtionalPower = 0;
  /// Stays in play however far the hero leaves it behind.
  bool ignoreVisibleZoneEffect = false;
  /// Counts towards the number of active aliens.
  bool countOnTotal = true;
  bool invokeDamageTextWhenTakeDamage = true;
  /// Survives the blasts that clear the field.
  bool immuteWithDeadZone = false;
};

}  // namespace quarnix
