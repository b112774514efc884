#pragma once

namespace quarnix {

// What a worn weapon adds to its skill. The defaults are those of a weapon that adds nothing.

struct DaggerBonuses {
  int daggerStartLevel = 1;
  int daggerAdditionalDamagePercentage = 0;
  bool splitable = false;
};

struct LassoBonuses {
  int addtionalNumber = 0;
  /// A share of the lasso's size.
  float addtionalWidth = 0;
  bool restoreHPWhenAttack = false;
};

struct RifleBonuses {
  /// Seconds more for each bullet.
  float addtionalDuration = 0;
  bool oneMoreRound = false;
  bool throughEnemies = false;
};

}  // namespace quarnix
