#pragma once

#include <vector>

#include "core/ClassInstanceCore.h"
#include "data/config/ShopTypes.h"
#include "data/reward/Equipment.h"
#include "data/save/ShopData.h"
#include "engine/math/Random.h"

namespace quarnix {

/// Draws the items of the shop's chests. The caller puts them into the bag.
class GatchaChest : public ClassInstanceCore {
 public:
  /// At the latest this epic chest in a row holds an Epic item.
  static constexpr int kPityDraws = GatchaChestData::kPityDraws;

  GatchaChest();

  EquipmentList GetNormalChestRewards(int amount) { return Draw(ChestType::Normal, amount); }
  EquipmentList GetEpicChestRewards(int amount) { return Draw(ChestType::Epic, amount); }

  /// One of the tiers in `reward`, by the running totals of their percent rates. The last tier takes whatever
  /// the rates leave of 100.
  static int PickReward(const std::vector<int>& gatchaRange, const std::vector<int>& reward);

 private:
  EquipmentList Draw(ChestType chest, int amount);
  /// Applies the pity rule to a drawn tier, and moves the counter on.
  static int ValidateEpicChestTier(int tier);
  EquipmentType PickEquipmentType() { return random_.Pick(kEquipmentTypes); }
  static void UpdateAchievementGetEquipment(int amount);
  static void UpdateAchievementGetEpicEquipment(int amount);

  Random random_;
};

}  // namespace quarnix
