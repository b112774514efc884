#pragma once

namespace quarnix {

/// What it costs to leave a level. The blueprints are those of the item's category.
struct UpgradePrice {
  int coins = 0;
  int blueprints = 0;

  static constexpr UpgradePrice At(int level) { return {level * 1000, (level - 1) / 3 + 1}; }
};

}  // namespace quarnix
