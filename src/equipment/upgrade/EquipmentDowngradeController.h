#pragma once

#include "core/ClassInstanceCore.h"
#include "data/reward/Equipment.h"

namespace quarnix {

/// Works out what resetting an item gives back. Each list opens with the item as it will be, which is only
/// for show. Nothing here changes the item or the save.
class EquipmentDowngradeController : public ClassInstanceCore {
 public:
  /// What the levels from 1 to this one have cost.
  static int GetCoinPaymentUpToLevel(int level);
  static int GetBlueprintPaymentUpToLevel(int level);
  /// What the steps from the first tier of its rarity have consumed, counted in items of that tier.
  static int GetNumberOfMaterial(const Equipment& item);

  /// For going back to level 1.
  RewardList GetLevelupPayment(const Equipment& item) const;
  /// For going back to level 1 and to the first tier of its rarity.
  RewardList GetUpgradeTierPayment(const Equipment& item) const;
};

}  // namespace quarnix
