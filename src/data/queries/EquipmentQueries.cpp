/*
 * Looks up equipment tiers, powers and upgrade costs, and creates random equipment and rewards.
 * ConvertToRewardObject turns a configured list into a Reward, and calls GetRandomEquipments,
 * which in turn calls GetRandomEquipmentByCategory, for the entries that stand for random items.
 * Their draws come from `RulesRandom`, so the order and number of draws affect what later draws
 * give.
 */
#include <algorithm>

#include "core/BehaviourUtility.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/config/Tables.h"
#include "data/reward/Reward.h"
#include "engine/math/Random.h"

namespace quarnix {

TierInfo SDataFactory::GetTierInfo(EquipmentType equipmentType) const {
  return EntryAt(tables_->equipmentInfo.tierInfo, SerialOf(equipmentType));
}
float SDataFactory::GetBasePower(EquipmentCategory category, int tier) const {
  return EntryFor(EntryFor(tables_->equipmentConfig.powerConfig, category).basePower, tier);
}
float SDataFactory::GetUpgradePower(EquipmentCategory category, int tier) const {
  return EntryFor(EntryFor(tables_->equipmentConfig.powerConfig, category).upgradePower, tier);
}
std::vector<int> SDataFactory::GetUpTierConfig(int tier) const {
  return EntryFor(tables_->upTierConfig.tier, tier).ingredient;
}
// A first ingredient of 0 is a marker here, not a tier to look up.
bool SDataFactory::CheckNeedSameEquipment(int tier) const {
  return EntryAt(EntryFor(tables_->upTierConfig.tier, tier).ingredient, 0) == 0;
}
int SDataFactory::GetEquipmentMaxLevel(int tier) const {
  return EntryFor(tables_->equipmentConfig.maxLevel, tier);
}

// The binary search works only while `kEquipmentTypes` is ordered by category. Clamping first
// turns a category outside Weapon to Shoes into the nearer end.
std::shared_ptr<Equipment> SDataFactory::GetRandomEquipmentByCategory(EquipmentCategory category, int level,
                                                                      int tier) {
  category = std::clamp(category, EquipmentCategory::Weapon, EquipmentCategory::Shoes);
  const auto types = std::ranges::equal_range(kEquipmentTypes, category, {}, CategoryOf);
  return std::make_shared<Equipment>(RulesRandom().Pick(types), level, tier);
}

// Gives one item of level 1 for each category in turn, so a large `number` still yields no more
// than one per category. The size is tested after the push: 2 stops after the second category.
std::vector<std::shared_ptr<Equipment>> SDataFactory::GetRandomEquipments(int number) {
  EquipmentList items;
  for (const EquipmentCategory category : kEquipmentCategories) {
    items.push_back(GetRandomEquipmentByCategory(category, 1, kEpicTier));
    if (std::ssize(items) >= number) break;
  }
  return items;
}

std::vector<std::string> SDataFactory::GetBlueprintTips(BlueprintTipType type,
                                                        EquipmentCategory category) const {
  const BlueprintTooltipContent& content = tables_->blueprintTooltipContent;
  const auto& tips = type == BlueprintTipType::Blueprint ? content.blueprintTips : content.materialTips;
  return BehaviourUtility::Split(EntryFor(tips, category), '_');
}

// The list is walked from its end, so collectibles come out in reverse order and random entries
// draw in that order too.
Reward SDataFactory::ConvertToRewardObject(const std::vector<Collectible>& rewardList) {
  Reward reward;
  for (auto entry = rewardList.rbegin(); entry != rewardList.rend(); ++entry) {
    if (entry->id == CollectibleType::RandomEquipments) {
      reward.equipments = GetRandomEquipments(entry->amount);
    } else if (entry->id == CollectibleType::RandomBlueprint) {
      // Shoe blueprints are never drawn here.
      const int category =
          RulesRandom().Range(ToInt(EquipmentCategory::Weapon), ToInt(EquipmentCategory::Shoes));
      // The category is drawn once per entry, and a single blueprint object takes the entry's
      // whole amount.
      reward.blueprints.push_back(
          std::make_shared<EquipmentBlueprint>(EquipmentCategory{category}, entry->amount));
    } else {
      reward.collectibles.push_back(*entry);
    }
  }
  return reward;
}

}  // namespace quarnix
