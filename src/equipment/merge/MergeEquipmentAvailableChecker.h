#pragma once

#include "core/ServiceAccess.h"
#include "data/reward/Equipment.h"

namespace quarnix {

/// Finds out whether anything can be merged, and marks the items that can evolve.
class MergeEquipmentAvailableChecker : ServiceAccess {
 public:
  /// Takes the owned items as its candidates. The stored materials count as lying after them all.
  void ResetList(bool shortByLevel);
  /// Whether some candidate from that place on, of those that the merge screen offers to evolve, finds its
  /// ingredients among those after it.
  bool CheckMergeAvailable(size_t startFromIndex = 0) const;
  void ResetAllEvolableMark();
  /// Marks each candidate that finds its ingredients among all the others.
  void MarkAllEvolableEquipment();

  /// After items were gained: looks afresh, and switches the badge on if there is a merge. Does not save.
  void LightBadgeIfAvailable();

 private:
  EquipmentList listMergeEquipment_;
};

}  // namespace quarnix
