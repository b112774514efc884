#pragma once

#include <vector>

#include "data/config/CollectibleType.h"
#include "data/config/EquipmentType.h"
#include "data/config/ProgressionTypes.h"
#include "data/config/SkillType.h"
#include "engine/graphics/Picture.h"

namespace quarnix {

/// The pictures of skills, talents, chapters and currencies. A number past a list gives its nearest picture.
class IconManager {
 public:
  Picture GetCollectibleIcon(CollectibleType type) const;
  Picture GetCollectibleBackground(CollectibleType type) const;
  Picture GetSkillIcon(SkillType type) const;
  Picture GetEvolutionSkillIcon(SkillType type) const;
  Picture GetChapterIcon(int chapter) const;

  Picture GetTalentLockedIcon(TalentType talentType) const;
  Picture GetTalentAvailableIcon(TalentType talentType) const;
  Picture GetTalentSpecialLockedIcon(TalentSpecialType talentSpecialType) const;
  Picture GetTalentSpecialAvailableIcon(TalentSpecialType talentSpecialType) const;
  Picture GetTalentConnector(bool isAvailable) const { return isAvailable ? greenConnector : grayConnector; }
  Picture GetTalentLevelBackground(bool isUnlocked) const {
    return isUnlocked ? greenLevelBackground : grayLevelBackground;
  }
  Picture GetTalentBackground(bool isAvailable) const {
    return isAvailable ? blueTalentBackground : grayTalentBackground;
  }
  Picture GetSpecialTalentBackground(bool isAvailable) const {
    return isAvailable ? purpleSpecialTalentBackground : grayTalentBackground;
  }

  /// A skill level that is reached, one that is not, and the evolution.
  Picture yellowStar, blackStar, redStar;
  Picture activeSkillBackground, activeSkillBGContent, activeSkillBGDescription;
  Picture passiveSkillBackground, passiveSkillBGContent, passiveSkillBGDescription;
  /// By row of the skills table.
  std::vector<Picture> skillIcons, evolutionSkillIcon;

  Picture greenConnector, grayConnector, greenLevelBackground, grayLevelBackground;
  Picture grayTalentBackground, blueTalentBackground, purpleSpecialTalentBackground;
  std::vector<Picture> talentLockedIcon, talentAvailableIcon, specialLockedIcon, specialAvailableIcon;

  std::vector<Picture> chapterIcons;
  std::vector<Picture> collectibleIcon, collectibleBackground;
};

/// The pictures of items, blueprints and materials.
class EquipmentIconManager {
 public:
  Picture GetEquipmentIcon(EquipmentType type, int tier) const;
  Picture GetEquipmentBackground(int tier) const;
  Picture GetEquipmentCategoryIcon(EquipmentCategory equipmentCategory) const;
  Picture GetCategoryBackground(int tier) const;
  Picture GetBlueprintIcon(EquipmentCategory equipmentCategory) const;
  Picture GetIconMaterialTier4(EquipmentCategory category) const;
  Picture GetIconMaterialTier5(EquipmentCategory category) const;
  Picture GetIconMaterial(EquipmentCategory category, int tier) const;

  /// By item serial: below Epic, below God, and God.
  std::vector<Picture> iconListPack1, iconListPack2, iconListPack3;
  /// By rarity.
  std::vector<Picture> bgCategory;
  /// By rarity, with a second one after Epic and after Legend for their higher steps.
  std::vector<Picture> bgEquipment;
  /// By category. The materials are the Epic and the Legend ones.
  std::vector<Picture> categoryIcon, iconBlueprint, iconMaterialTier4, iconMaterialTier5;
};

}  // namespace quarnix
