#pragma once

#include <string>
#include <vector>

#include "data/json/Fields.h"

namespace quarnix {

/// One category's power by tier: at level 1, and for each level above it.
struct PowerEquipmentConfig {
  std::vector<float> basePower;
  std::vector<float> upgradePower;

  QUARNIX_FIELDS(basePower, upgradePower)
};

struct EquipmentConfig {
  /// By tier.
  std::vector<int> maxLevel;
  /// By category.
  std::vector<PowerEquipmentConfig> powerConfig;

  QUARNIX_FIELDS(maxLevel, powerConfig)
};

/// What it takes to leave a tier, one entry for each slot. A leading 0 asks for copies of the same item.
struct Ingredient {
  std::vector<int> ingredient;

  QUARNIX_FIELDS(ingredient)
};

struct UpTierConfig {
  std::vector<Ingredient> tier;

  QUARNIX_FIELDS(tier)
};

/// The texts of one kind of item.
struct TierInfo {
  std::string name;
  std::string description;
  std::vector<std::string> newSkill;

  /// What the item gains at that tier.
  std::string GetDesctiption(int tier) const;

  QUARNIX_FIELDS(name, description, newSkill)
};

struct EquipmentInfo {
  /// By item serial.
  std::vector<TierInfo> tierInfo;

  QUARNIX_FIELDS(tierInfo)
};

/// By category, each written as "Title_Description".
struct BlueprintTooltipContent {
  std::vector<std::string> blueprintTips;
  std::vector<std::string> materialTips;

  QUARNIX_FIELDS(blueprintTips, materialTips)
};

}  // namespace quarnix
