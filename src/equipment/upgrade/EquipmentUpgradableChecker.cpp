/*
 * Compares the player's balances with the price of an item's next level. The checks build on
 * Afford, which ignores the level cap, and CheckUpgradable adds the cap. The badge is worked out
 * anew on each collectible update, over both equipped and stored items.
 */
#include "equipment/upgrade/EquipmentUpgradableChecker.h"

#include <algorithm>

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "equipment/upgrade/UpgradePrice.h"
#include "progression/badges/SRedNotifier.h"

namespace quarnix {

EquipmentUpgradableChecker::EquipmentUpgradableChecker() {
  Events().OnUpdateCollectible.Add(this, &EquipmentUpgradableChecker::CheckAndInvokeRedNotification);
}

ResourceCondition EquipmentUpgradableChecker::Afford(const Equipment& item) {
  const UpgradePrice price = UpgradePrice::At(item.level);
  const int blueprints = DataController().GetGameData().equipments.Blueprint(item.category).amount;
  // The gem and ticket fields stay false, as levels cost neither.
  return {.enoughCoin = DataController().Coin() >= price.coins,
          .enoughPiece = blueprints >= price.blueprints};
}

bool EquipmentUpgradableChecker::IsAtMaxLevel(const Equipment& item) {
  return item.level >= Equipment::LevelCap(item.tier);
}

bool EquipmentUpgradableChecker::CheckUpgradable(const Equipment& item) const {
  const ResourceCondition means = Afford(item);
  return means.enoughCoin && means.enoughPiece && !IsAtMaxLevel(item);
}

ResourceCondition EquipmentUpgradableChecker::CheckUpgradableCondition(const Equipment& item) const {
  // At level 5 the price is 5000 coins and 2 blueprints, so 6000 coins and 1 blueprint give
  // enoughCoin alone. When both are short the result is all false too, so that does not mean the
  // item can be upgraded.
  return IsAtMaxLevel(item) || CheckUpgradable(item) ? ResourceCondition{} : Afford(item);
}

bool EquipmentUpgradableChecker::CheckUpgradableInList(const EquipmentList& items) const {
  return std::ranges::any_of(items, [this](const auto& item) { return CheckUpgradable(*item); });
}

void EquipmentUpgradableChecker::CheckAndInvokeRedNotification() {
  const EquipmentCollection& owned = DataController().GetGameData().equipments;
  // Set in both cases, so the badge also goes out once nothing can be upgraded.
  SetRedDot(ConditionType::UpgradableEquipment,
            CheckUpgradableInList(owned.equiping) || CheckUpgradableInList(owned.collection));
}

}  // namespace quarnix
