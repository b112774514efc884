#pragma once

#include "equipment/tiles/MergeTiles.h"
#include "scenes/kit/Surfaces.h"

namespace quarnix {

class SBlueprintTooltip;
class SGatchaChestRewardDisplayer;

/// The side of a tile in a list.
inline constexpr float kItemTile = 176;

/// A tile of the kit with the category's badge and the mark of the step within the rarity.
ItemFace BuildItemFace(kit::Parent parent, std::string_view name, float size);

/// A tile of any class that shows an item. It takes no taps.
template <class Tile = SEquipment>
Ref<Tile> BuildItemTile(kit::Parent parent, std::string_view name, float size = kItemTile) {
  const ItemFace face = BuildItemFace(parent, name, size);
  Ref<Tile> tile = kit::Attach<Tile>(face.background);
  static_cast<ItemFace&>(*tile) = face;
  if constexpr (std::derived_from<Tile, SInteractable>) tile->playAnimationOnInteract = false;
  return tile;
}

/// A tap opens the item's popup.
Ref<SEquipment> BuildOwnedTile(kit::Parent parent, std::string_view name);
Ref<SEquipmentBluePrint> BuildBlueprintTile(Scene& scene);
Ref<SEquipmentBluePrint> BuildMaterialTile(Scene& scene);
Ref<SEquipmentMerge> BuildCandidateTile(Scene& scene);
Ref<SChoosingEquipment> BuildChoosingTile(Scene& scene);
/// Hidden until it is displayed.
Ref<SGatchaChestRewardDisplayer> BuildItemCard(kit::Parent parent, float size = kItemTile);

/// These spread their tiles over the width of the screen: items, or blueprints and materials.
Ref<Widget> BuildItemGrid(kit::Parent parent);
Ref<Widget> BuildCounterGrid(kit::Parent parent);

/// A bubble above its parent, hidden until it is displayed. With `Left` or `Right` it keeps that edge near
/// the parent.
Ref<SBlueprintTooltip> BuildBlueprintTooltip(kit::Parent parent, Anchor side = Anchor::Centre);

}  // namespace quarnix
