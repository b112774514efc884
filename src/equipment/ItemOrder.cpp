/*
 * Sorts equipment by one integer key per item, computed once and then swapped in step with the
 * items.
 */
#include "equipment/ItemOrder.h"

#include <algorithm>
#include <cstdint>

namespace quarnix {
namespace {

using Key = std::int64_t;

constexpr Key kCategoryWeight = 70;

// Tier 3 in category 2 gives 15140; a category number below 72 cannot outweigh a tier.
Key TierKey(const Equipment& item) { return item.tier * Key{5000} + ToInt(item.category) * kCategoryWeight; }

/// One level weighs as much as four tiers.
Key LevelKey(const Equipment& item) {
  return item.level * Key{2000} + item.tier * Key{500} + ToInt(item.category) * kCategoryWeight;
}

void ExchangeOrder(EquipmentList& items, Key (*keyOf)(const Equipment&)) {
  std::vector<Key> keys;
  keys.reserve(items.size());
  for (const auto& item : items) keys.push_back(keyOf(*item));
  // This also catches an empty list, for which size() - 1 below would wrap around.
  if (std::ranges::is_sorted(keys, std::greater())) return;

  // Each pass leaves the smallest remaining key at `last`: 1, 3, 2 becomes 2, 3, 1 and then 3, 2,
  // 1.
  for (size_t last = items.size() - 1; last > 0; --last) {
    for (size_t other = last; other-- > 0;) {
      if (keys[other] >= keys[last]) continue;
      std::swap(keys[other], keys[last]);
      std::swap(items[other], items[last]);
    }
  }
}

}  // namespace

void OrderItems(EquipmentList& items, SortType order) {
  ExchangeOrder(items, order == SortType::SortByLevel ? LevelKey : TierKey);
}

void OrderByLevelAlone(EquipmentList& items) {
  ExchangeOrder(items, [](const Equipment& item) { return Key{item.level}; });
}

}  // namespace quarnix
