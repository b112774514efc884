#pragma once

#include <algorithm>

#include "data/reward/Equipment.h"

namespace quarnix {

/// What it costs to leave a level. The blueprints are those of the item's category.
struct UpgradePrice {
  int coins = 0;
  int blueprints = 0;

  static constexpr UpgradePrice At(int level) {
    level = std::clamp(level, 1, Equipment::kHighestLevel);
    return {level * 1000, (level - 1) / 3 + 1};
  }
};

}  // namespace quarnix
