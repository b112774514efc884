#include "data/icons/IconManager.h"

#include <array>

#include "data/config/Lookup.h"

namespace quarnix {
namespace {

/// The entry of each list of backgrounds, by tier from 1.
constexpr std::array<int, kGodTier> kCategoryBackgroundOfTier{0, 1, 2, 3, 3, 3, 4, 4, 4, 4, 5};
constexpr std::array<int, kGodTier> kEquipmentBackgroundOfTier{0, 1, 2, 3, 4, 4, 5, 6, 6, 6, 7};

}  // namespace

Picture IconManager::GetCollectibleIcon(CollectibleType type) const {
  return EntryFor(collectibleIcon, type);
}
Picture IconManager::GetCollectibleBackground(CollectibleType type) const {
  return EntryFor(collectibleBackground, type);
}
Picture IconManager::GetSkillIcon(SkillType type) const { return EntryAt(skillIcons, RowOf(type)); }
Picture IconManager::GetEvolutionSkillIcon(SkillType type) const {
  return EntryAt(evolutionSkillIcon, RowOf(type));
}
Picture IconManager::GetChapterIcon(int chapter) const { return EntryFor(chapterIcons, chapter); }

Picture IconManager::GetTalentLockedIcon(TalentType type) const { return EntryFor(talentLockedIcon, type); }
Picture IconManager::GetTalentAvailableIcon(TalentType type) const {
  return EntryFor(talentAvailableIcon, type);
}
Picture IconManager::GetTalentSpecialLockedIcon(TalentSpecialType type) const {
  return EntryFor(specialLockedIcon, type);
}
Picture IconManager::GetTalentSpecialAvailableIcon(TalentSpecialType type) const {
  return EntryFor(specialAvailableIcon, type);
}

Picture EquipmentIconManager::GetEquipmentIcon(EquipmentType type, int tier) const {
  const auto& pack = tier < kEpicTier ? iconListPack1 : tier < kGodTier ? iconListPack2 : iconListPack3;
  return EntryAt(pack, SerialOf(type));
}

Picture EquipmentIconManager::GetEquipmentBackground(int tier) const {
  return EntryAt(bgEquipment, EntryFor(kEquipmentBackgroundOfTier, tier));
}

Picture EquipmentIconManager::GetCategoryBackground(int tier) const {
  return EntryAt(bgCategory, EntryFor(kCategoryBackgroundOfTier, tier));
}

Picture EquipmentIconManager::GetEquipmentCategoryIcon(EquipmentCategory category) const {
  return EntryFor(categoryIcon, category);
}
Picture EquipmentIconManager::GetBlueprintIcon(EquipmentCategory category) const {
  return EntryFor(iconBlueprint, category);
}
Picture EquipmentIconManager::GetIconMaterialTier4(EquipmentCategory category) const {
  return EntryFor(iconMaterialTier4, category);
}
Picture EquipmentIconManager::GetIconMaterialTier5(EquipmentCategory category) const {
  return EntryFor(iconMaterialTier5, category);
}

Picture EquipmentIconManager::GetIconMaterial(EquipmentCategory category, int tier) const {
  if (tier < kEpicTier || tier >= kGodTier) return EntryAt(iconMaterialTier4, 0);
  return tier < kLegendTier ? GetIconMaterialTier4(category) : GetIconMaterialTier5(category);
}

}  // namespace quarnix
