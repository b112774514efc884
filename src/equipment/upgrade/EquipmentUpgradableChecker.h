#pragma once

#include "core/ClassInstanceCore.h"
#include "data/reward/Equipment.h"
#include "equipment/upgrade/ResourceCondition.h"

namespace quarnix {

/// Tells which items the player can afford to raise by a level, and keeps the badge that says so.
class EquipmentUpgradableChecker : public ClassInstanceCore {
 public:
  EquipmentUpgradableChecker();

  bool CheckUpgradable(const Equipment& item) const;
  /// Which resource is still enough while the other is short. All false for an item at its highest level and
  /// for one that can be upgraded.
  ResourceCondition CheckUpgradableCondition(const Equipment& item) const;
  bool CheckUpgradableInList(const EquipmentList& items) const;
  /// Does not save.
  void CheckAndInvokeRedNotification();

  /// Compares the balances with the next level's price, whatever the highest level.
  static ResourceCondition Afford(const Equipment& item);
  static bool IsAtMaxLevel(const Equipment& item);
};

}  // namespace quarnix
