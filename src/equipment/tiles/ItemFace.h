#pragma once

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
};

}  // namespace quarnix
