#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/config/EquipmentType.h"
#include "data/json/Fields.h"
#include "data/reward/Collectible.h"
#include "data/reward/IReward.h"

namespace quarnix {

/// One item. Two items with equal values are still two items, so they are held by `shared_ptr` and compared
/// by address.
class Equipment : public IReward, public std::enable_shared_from_this<Equipment> {
 public:
  Equipment() = default;
  Equipment(EquipmentType itemType, int itemLevel, int itemTier)
      : category(CategoryOf(itemType)), type(itemType), level(itemLevel), tier(itemTier) {}
  /// A placeholder for any item of the category.
  Equipment(EquipmentCategory itemCategory, int itemLevel, int itemTier)
      : category(itemCategory), level(itemLevel), tier(itemTier) {}

  /// A new item of the same kind, level and tier.
  std::shared_ptr<Equipment> Clone() const { return std::make_shared<Equipment>(type, level, tier); }

  /// The level that no play reaches, where a tier without a cap stops. What its levels cost still fits an
  /// int.
  static constexpr int kHighestLevel = 1000;
  static constexpr Range kLevels{1, kHighestLevel};
  static constexpr Range kTiers{1, kGodTier};

  static std::string_view GetEquipmentRarity(int tier);
  /// The cap of the tier in the tables, or the highest level for a tier without one.
  static int LevelCap(int tier);
  /// Brings the tier within those that exist and the level within the highest level.
  void KeepInBounds();
  /// The first tier of the item's rarity, and the item's step above it.
  int GetBaseTier() const;
  int GetSubTier() const { return tier - GetBaseTier(); }
  float GetPower() const;

  std::string IDString() const override { return "eq"; }
  int ID() const override { return kEquipmentID; }
  int Amount() const override { return rewardAmount_; }
  void SetAmount(int value) override { rewardAmount_ = value; }
  virtual bool isDisplayLevel() const { return true; }
  Picture GetIcon() const override;
  Picture GetBackground() const override;
  virtual Picture GetIconCategory() const;
  virtual Picture GetBackgroundCategory() const;

  /// Puts this very item into the bag, unless the bag is full, which it says.
  void Store() override;
  /// Puts this very item, made of items that were taken out, into the bag, which takes it even when it holds
  /// more than play adds to it, as a save of an older version may.
  void StoreInTheirPlace();
  /// Takes this very item off the hero or out of the bag.
  virtual void Remove();

  EquipmentCategory category{};
  EquipmentType type{};
  int level = 1;
  int tier = 1;
  /// The item's place in the merge screen's list.
  int index = 0;
  bool newlyAdded = true;
  bool isEquip = false;
  bool isEvolable = false;

  QUARNIX_FIELDS(category, type, level, tier, index, newlyAdded, isEquip, isEvolable)
  QUARNIX_RANGES(category, kWholeType, type, kWholeType, level, kLevels, tier, kTiers, index, kWholeType)

 private:
  int rewardAmount_ = 1;
};

using EquipmentList = std::vector<std::shared_ptr<Equipment>>;

/// A count of one category's blueprints, which pay for levels.
class EquipmentBlueprint : public Equipment {
 public:
  EquipmentBlueprint() = default;
  explicit EquipmentBlueprint(EquipmentCategory itemCategory, int count = 1)
      : Equipment(itemCategory, 1, 1), amount(count) {}

  std::string IDString() const override;
  int ID() const override { return kBlueprintID; }
  int Amount() const override { return amount; }
  void SetAmount(int value) override { amount = value; }
  Picture GetIcon() const override;
  Picture GetBackground() const override;

  /// Adds the amount to the saved counter.
  void Store() override;

  int amount = 0;

  QUARNIX_FIELDS(category, type, level, tier, index, newlyAdded, isEquip, isEvolable, amount)
  QUARNIX_RANGES(category, kWholeType, type, kWholeType, level, kLevels, tier, kTiers, index, kWholeType,
                 amount, kBalances)
};

/// A count of one category's Epic or Legend materials, which stand in for items when evolving.
class EquipmentMaterial : public EquipmentBlueprint {
 public:
  using EquipmentBlueprint::EquipmentBlueprint;
  EquipmentMaterial(EquipmentCategory itemCategory, int itemTier, int count)
      : EquipmentBlueprint(itemCategory, count) {
    tier = itemTier;
  }

  int ID() const override { return kMaterialID; }
  bool isDisplayLevel() const override { return false; }
  Picture GetIcon() const override;
  Picture GetBackground() const override { return Equipment::GetBackground(); }
  Picture GetIconCategory() const override { return {}; }
  Picture GetBackgroundCategory() const override { return {}; }

  void Store() override;
  /// Takes one from the saved counter, whatever the amount.
  void Remove() override;
};

}  // namespace quarnix
