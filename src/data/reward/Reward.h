#pragma once

#include <memory>
#include <vector>

#include "data/json/Fields.h"
#include "data/reward/Collectible.h"
#include "data/reward/Equipment.h"

namespace quarnix {

/// Everything that one grant gives. A copy shares its items with the source; a `Clone` shares nothing.
struct Reward {
  std::vector<Collectible> collectibles;
  EquipmentList equipments;
  /// Materials go here too.
  std::vector<std::shared_ptr<EquipmentBlueprint>> blueprints;

  /// In the order of showing and storing. The collectibles are copies; the rest are this reward's own.
  RewardList ToDisplayableRewards() const;
  Reward Clone() const;
  /// Leaves out the items that the bag has no room for, and says so, so that what the reward shows is what
  /// it stores.
  void FitToBag();

  QUARNIX_FIELDS(collectibles, equipments, blueprints)
};

class CollectibleRewardResolver {
 public:
  /// Stores each reward. It shows nothing, and the caller asks for the save.
  void ResolveRewards(const RewardList& rewards) const;
};

}  // namespace quarnix
