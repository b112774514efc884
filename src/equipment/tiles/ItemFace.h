#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace quarnix {

class Equipment;
class Image;
class Label;

/// The pictures and texts of a tile that shows an item.
struct ItemFace {
  Ref<Image> background, bgCategory, iconCategory, iconType, subTierImage;
  Ref<Label> txtLevel, subTierLevel;

  /// The record's own pictures, its level and its step within the rarity.
  void ShowItem(const Equipment& item) const;
  /// A blueprint among the items: on the ground of its tier, not on that of a reward, and without a level.
  void ShowBlueprint(const Equipment& blueprint) const;
  void SetSubTierDisplay(int subTier) const;
};

/// The highest level of a tier, as the player reads it.
std::string MaxLevelText(int tier);
/// The rarity with the step within it, as in "Epic +2".
std::string RarityText(const Equipment& item);
/// The rarity and then the name.
std::string FullNameText(const Equipment& item);

}  // namespace quarnix
