#include "equipment/ItemOrder.h"

#include <algorithm>

namespace quarnix {
namespace {

constexpr int kCategoryWeight = 70;

int TierKey(const Equipment& item) { return item.tier * 5000 + ToInt(item.category) * kCategoryWeight; }

/// One level weighs as much as four tiers.
int LevelKey(const Equipment& item) {
  return item.level * 2000 + item.tier * 500 + ToInt(item.category) * kCategoryWeight;
}

void ExchangeOrder(EquipmentList& items, int (*keyOf)(const Equipment&)) {
  std::vector<int> keys;
  keys.reserve(items.size());
  for (const auto& item : items) keys.push_back(keyOf(*item));
  if (std::ranges::is_sorted(keys, std::greater())) return;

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
  ExchangeOrder(items, [](const Equipment& item) { return item.level; });
}

}  // namespace quarnix
