#pragma once

#include "scenes/kit/Surfaces.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {

class ResourceFlyingController;

/// Binds a tile of the kit to a reward tile of any kind.
template <class Item = SCollectibleItem>
Ref<Item> BuildRewardTile(kit::Parent parent, float size = kit::kMediumTile) {
  const kit::Plate tile = kit::Named(kit::Tile(parent, kit::Tone::Muted, size), "RewardTile");
  Ref<Item> item = kit::Attach<Item>(tile);
  item->background = tile;
  item->icon = tile.icon;
  item->amountText = tile.label;
  return item;
}

/// For a panel that scales its tiles down: the amount starts out large.
Ref<SCollectibleItem> BuildShrunkRewardTile(kit::Parent parent, float size);

/// A reward tile that shows a question mark for any item or blueprint.
Ref<SCollectibleItem> BuildMysteryTile(kit::Parent parent, float size = kit::kMediumTile);
Ref<SEquipmentItem> BuildEquipmentTile(kit::Parent parent, float size = kit::kMediumTile);
Ref<SRewardContainer> BuildRewardContainer(kit::Parent parent, float size = kit::kMediumTile);

/// A centred grid as wide as its parent, with room for one row while it is empty.
Ref<SCollectibleAppearance> BuildRewardStrip(kit::Parent parent, float tileSize = kit::kMediumTile);

/// Its bursts start from the middle of the parent.
Ref<SCollectibleEffectController> BuildIconSpawner(kit::Parent parent);

/// The reward panel of a popup or a page, hidden until it is displayed. Give it the popup itself as its
/// parent, not the body.
Ref<SRewardDisplayer> BuildRewardDisplayer(kit::Parent parent);

std::shared_ptr<ResourceFlyingController> MakeResourceFlyingController();

}  // namespace quarnix
