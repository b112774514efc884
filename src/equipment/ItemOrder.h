#pragma once

#include "data/reward/Equipment.h"

namespace quarnix {

enum class SortType { SortByTier, SortByLevel };

/// Each of these puts the highest first. They are not stable, but leave a list that is in order as it is, and
/// where they leave equals decides which items merge together.
void OrderItems(EquipmentList& items, SortType order);
void OrderByLevelAlone(EquipmentList& items);

}  // namespace quarnix
