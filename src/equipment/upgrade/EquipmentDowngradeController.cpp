/*
 * Adds up what an item has cost by replaying its steps from the bottom, since the sums come from
 * its level and tier alone. The tier refund is the level refund of the same item at its base tier,
 * with the materials put in.
 */
#include "equipment/upgrade/EquipmentDowngradeController.h"

#include "data/SDataFactory.h"
#include "data/reward/Collectible.h"
#include "equipment/upgrade/UpgradePrice.h"

namespace quarnix {
namespace {

// The level itself is not paid for yet, so the loop stops below it. Level 5 gives 1000 + 2000 +
// 3000 + 4000 = 10000 coins and 1 + 1 + 1 + 2 = 5 blueprints; level 1 gives 0.
int SpentUpTo(int level, int UpgradePrice::*resource) {
  int total = 0;
  for (int left = 1; left < level; ++left) total += UpgradePrice::At(left).*resource;
  return total;
}

}  // namespace

int EquipmentDowngradeController::GetCoinPaymentUpToLevel(int level) {
  return SpentUpTo(level, &UpgradePrice::coins);
}

int EquipmentDowngradeController::GetBlueprintPaymentUpToLevel(int level) {
  return SpentUpTo(level, &UpgradePrice::blueprints);
}

int EquipmentDowngradeController::GetNumberOfMaterial(const Equipment& item) {
  int materials = 0;
  for (int tier = item.GetBaseTier(); tier < item.tier; ++tier) {
    // A copy of the item holds as many materials as the item does by then, and is one itself.
    const int worthOfEach = DataFactory().CheckNeedSameEquipment(tier) ? materials + 1 : 1;
    // If the first step takes two plain materials and the second takes one copy, the count goes
    // from 0 to 2, and then by 1 * (2 + 1) to 5.
    materials += int(DataFactory().GetUpTierConfig(tier).size()) * worthOfEach;
  }
  return materials;
}

RewardList EquipmentDowngradeController::GetLevelupPayment(const Equipment& item) const {
  return {std::make_shared<Equipment>(item.type, 1, item.tier),
          std::make_shared<EquipmentBlueprint>(item.category, GetBlueprintPaymentUpToLevel(item.level)),
          std::make_shared<Collectible>(CollectibleType::Coin, GetCoinPaymentUpToLevel(item.level))};
}

RewardList EquipmentDowngradeController::GetUpgradeTierPayment(const Equipment& item) const {
  RewardList payment = GetLevelupPayment(Equipment(item.type, item.level, item.GetBaseTier()));
  // Goes in second, behind the item that is there for show.
  payment.insert(payment.begin() + 1, std::make_shared<EquipmentMaterial>(item.category, item.GetBaseTier(),
                                                                          GetNumberOfMaterial(item)));
  return payment;
}

}  // namespace quarnix
