#pragma once

#include "equipment/effects/EffectEquipment.h"
#include "skills/weapons/WeaponBonuses.h"

namespace quarnix {

/// A weapon raises the damage at Good and at Legend. The rest it leaves for its skill to read.
class WeaponEffect : public EffectEquipment {
  void Tier2() final;
  void Tier5() final;
};

class StiffingDagger final : public WeaponEffect, public DaggerBonuses {
  void Tier3() override;
  void Tier4() override { daggerStartLevel = 2; }
  void Tier6() override { splitable = true; }
};

class FlamingLasso final : public WeaponEffect, public LassoBonuses {
  void Tier3() override;
  void Tier4() override { addtionalWidth = 0.5f; }
  void Tier6() override { restoreHPWhenAttack = true; }
};

class GunslingerHeavy final : public WeaponEffect, public RifleBonuses {
  void Tier3() override;
  void Tier4() override { oneMoreRound = true; }
  void Tier6() override { throughEnemies = true; }
};

}  // namespace quarnix
