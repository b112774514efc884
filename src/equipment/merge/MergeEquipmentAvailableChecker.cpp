/*
 * Looks for possible merges in a list of the owned items, for the badge and for the isEvolable
 * flags. The queries use the list from the last ResetList, so that has to run before them, and
 * again once items have changed.
 */
#include "equipment/merge/MergeEquipmentAvailableChecker.h"

#include "equipment/ItemOrder.h"
#include "equipment/merge/MergeRules.h"
#include "progression/badges/SRedNotifier.h"

namespace quarnix {

void MergeEquipmentAvailableChecker::ResetList(bool shortByLevel) {
  listMergeEquipment_ = OwnedItems();
  if (shortByLevel) OrderByLevelAlone(listMergeEquipment_);
}

bool MergeEquipmentAvailableChecker::CheckMergeAvailable(size_t startFromIndex) const {
  for (size_t place = startFromIndex; place < listMergeEquipment_.size(); ++place) {
    if (!IsListedForMerge(*listMergeEquipment_[place])) continue;
    // The span starts at the item itself, which a recipe refuses as its own ingredient.
    const auto rest = std::span(listMergeEquipment_).subspan(place);
    if (Recipe(*rest.front()).IsFilledBy(rest)) return true;
  }
  return false;
}

void MergeEquipmentAvailableChecker::ResetAllEvolableMark() {
  for (const auto& item : listMergeEquipment_) item->isEvolable = false;
}

// Flags are only set here, so ResetAllEvolableMark has to go first, or items that lost their
// ingredients would stay marked.
void MergeEquipmentAvailableChecker::MarkAllEvolableEquipment() {
  for (const auto& item : listMergeEquipment_) {
    if (Recipe(*item).IsFilledBy(listMergeEquipment_)) item->isEvolable = true;
  }
}

void MergeEquipmentAvailableChecker::LightBadgeIfAvailable() {
  ResetList(true);
  if (CheckMergeAvailable()) SetRedDot(ConditionType::MergeAvailable, true);
}

}  // namespace quarnix
