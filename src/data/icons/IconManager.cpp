/*
 * Picks pictures out of lists by type, tier or chapter. Types and tiers go through a lookup
 * straight away, or are first turned into a row, a serial or a background entry. `EntryFor` takes
 * a tier that counts from 1, while `EntryAt` takes a position that counts from 0, so the two can't
 * be exchanged.
 */
#include "data/icons/IconManager.h"

#include <array>

#include "data/config/Lookup.h"

namespace quarnix {
namespace {

/// The entry of each list of backgrounds, by tier from 1.
constexpr std::array<int, kGodTier> kCategoryBackgroundOfTier{0, 1, 2, 3, 3, 3, 4, 4, 4, 4, 5};
// Differs from the category list in the middle tiers: tier 4 gives entry 3 and tiers 5 and 6 give
// entry 4, where the category list gives 3 for all of them. The highest entry is 7, so
// `bgEquipment` needs eight pictures and `bgCategory` six.
constexpr std::array<int, kGodTier> kEquipmentBackgroundOfTier{0, 1, 2, 3, 4, 4, 5, 6, 6, 6, 7};

}  // namespace

Picture IconManager::GetCollectibleIcon(CollectibleType type) const {
  return EntryFor(collectibleIcon, type);
}
Picture IconManager::GetCollectibleBackground(CollectibleType type) const {
  return EntryFor(collectibleBackground, type);
}
// Goes by the skill's row, not by the value of its type, so the pictures must stay in the order of
// the skills table.
Picture IconManager::GetSkillIcon(SkillType type) const { return EntryAt(skillIcons, RowOf(type)); }
Picture IconManager::GetEvolutionSkillIcon(SkillType type) const {
  return EntryAt(evolutionSkillIcon, RowOf(type));
}
Picture IconManager::GetChapterIcon(int chapter) const { return EntryFor(chapterIcons, chapter); }

// The locked and available lists are parallel, so a new talent type needs a picture at the same
// place in both.
Picture IconManager::GetTalentLockedIcon(TalentType talentType) const {
  return EntryFor(talentLockedIcon, talentType);
}
Picture IconManager::GetTalentAvailableIcon(TalentType talentType) const {
  return EntryFor(talentAvailableIcon, talentType);
}
Picture IconManager::GetTalentSpecialLockedIcon(TalentSpecialType talentSpecialType) const {
  return EntryFor(specialLockedIcon, talentSpecialType);
}
Picture IconManager::GetTalentSpecialAvailableIcon(TalentSpecialType talentSpecialType) const {
  return EntryFor(specialAvailableIcon, talentSpecialType);
}

Picture EquipmentIconManager::GetEquipmentIcon(EquipmentType type, int tier) const {
  // The bounds are half open: `kEpicTier` itself already takes the second pack and `kGodTier` the
  // third. The serial is the same in each pack, so all three need the same order.
  const auto& pack = tier < kEpicTier ? iconListPack1 : tier < kGodTier ? iconListPack2 : iconListPack3;
  return EntryAt(pack, SerialOf(type));
}

Picture EquipmentIconManager::GetEquipmentBackground(int tier) const {
  // Two lookups: tier 8 gives entry 6, which is the seventh picture.
  return EntryAt(bgEquipment, EntryFor(kEquipmentBackgroundOfTier, tier));
}

Picture EquipmentIconManager::GetCategoryBackground(int tier) const {
  return EntryAt(bgCategory, EntryFor(kCategoryBackgroundOfTier, tier));
}

Picture EquipmentIconManager::GetEquipmentCategoryIcon(EquipmentCategory equipmentCategory) const {
  return EntryFor(categoryIcon, equipmentCategory);
}
Picture EquipmentIconManager::GetBlueprintIcon(EquipmentCategory equipmentCategory) const {
  return EntryFor(iconBlueprint, equipmentCategory);
}
Picture EquipmentIconManager::GetIconMaterialTier4(EquipmentCategory category) const {
  return EntryFor(iconMaterialTier4, category);
}
Picture EquipmentIconManager::GetIconMaterialTier5(EquipmentCategory category) const {
  return EntryFor(iconMaterialTier5, category);
}

Picture EquipmentIconManager::GetIconMaterial(EquipmentCategory category, int tier) const {
  // Outside the range from Epic up to, but not including, God, the category is ignored and the
  // first Epic material stands in.
  if (tier < kEpicTier || tier >= kGodTier) return EntryAt(iconMaterialTier4, 0);
  return tier < kLegendTier ? GetIconMaterialTier4(category) : GetIconMaterialTier5(category);
}

}  // namespace quarnix
