/*
 * Builds the tiles that show an item, a counter or a merge candidate, along with their grids and
 * the blueprint tooltip. BuildItemFace draws the shared look, BuildItemTile copies its handles
 * into a component of the wanted class, and the builders here then add taps, marks and tags.
 * Popups and tooltips are stored as functions that build them, not as finished objects. Builders
 * that take a Scene make a root object, so they can serve as such functions themselves.
 */
#include "scenes/equipment/ItemTiles.h"

#include "equipment/item_popup/PopUpEquipment.h"
#include "equipment/tiles/BlueprintTooltip.h"
#include "scenes/equipment/ItemPopup.h"
#include "scenes/kit/Kit.h"
#include "shop/chests/SGatchaChestRewardDisplayer.h"
#include "ui/effects/InterfaceEffects.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr float kTooltipWidth = 480;
/// Small enough for one of each category in a row.
constexpr float kCounterTile = 140;

// Runs after BuildItemTile, which switches `playAnimationOnInteract` off for a tile that takes no
// taps; the last line turns it on again. The click sound comes from kit::Tappable, so only the
// tile's own action is added.
void MakeTappable(const Ref<SEquipment>& tile) {
  tile->equipmentBtn = kit::Tappable(tile, tile->Object().Name());
  tile->equipmentBtn->onClick.Add(tile, &SEquipment::BtnEquipment);
  // The tile swells and shades itself.
  tile->equipmentBtn->pressedScale = 1;
  tile->equipmentBtn->greysOut = false;
  tile->playAnimationOnInteract = true;
}

Ref<Image> CornerMark(kit::Parent tile, Picture picture) {
  return kit::Hidden(kit::Pin(kit::Icon(tile, picture, kit::kSmallIcon), Anchor::TopRight, -kit::kTightGap));
}

template <class Tile>
Ref<Tile> BuildCounterTile(Scene& scene, std::string_view name, BlueprintTipType tip) {
  const auto tile = BuildItemTile<Tile>(scene, name, kCounterTile);
  MakeTappable(tile);
  // A counter has no step mark, so its amount may run the width of the tile.
  Box amountBox = tile->txtLevel->GetBox();
  // BuildItemFace set the left margin to clear the step mark; copying the right one makes both
  // sides equal. The box is a copy, so the level label keeps its own.
  amountBox.margin.left = amountBox.margin.right;
  // It shrinks further than a level, so that the ten digits of the most a counter holds still fit.
  TextStyle amountStyle = tile->txtLevel->Style();
  amountStyle.smallestShare = 0.4f;
  tile->txtAmount = kit::Text(tile, {}, amountStyle, amountBox);

  // Makes a builder for one side. The inner lambda holds `side` by value because it is called
  // after the outer one has returned.
  const auto leaning = [](Anchor side) {
    return [side](Scene& within) {
      const auto tooltip = BuildBlueprintTooltip(within, side);
      // Over the bag's mask, but under any popup.
      AddCanvas(tooltip)->SetSorting(true, kit::kScreenOrder);
      return tooltip;
    };
  };
  const auto invoker = kit::Attach<SBlueprintTooltipInvoker>(tile);
  invoker->blueprintTipType = tip;
  invoker->equipmentBlueprint = tile;
  invoker->tooltipLeftPrefab = leaning(Anchor::Left);
  invoker->tooltipCenterPrefab = leaning(Anchor::Centre);
  invoker->tooltipRightPrefab = leaning(Anchor::Right);
  tile->equipmentBtn->onClick.Add(invoker, &SBlueprintTooltipInvoker::DisplayTooltip);
  return tile;
}

template <class Tile>
Ref<Tile> BuildMergeTile(Scene& scene, std::string_view name) {
  const auto tile = BuildItemTile<Tile>(scene, name);
  MakeTappable(tile);
  tile->checkedMark = kit::Hidden(kit::Icon(tile, "icons/check", kit::kMediumIcon));
  tile->lockMark = kit::Hidden(kit::Icon(tile, "icons/lock", kit::kSmallIcon));
  // Between the category badge above and the step mark below, so that all three show.
  tile->equipedTag = kit::Pin(kit::Chip(tile, "Worn", Tone::Confirm), Anchor::Left, {-kit::kTightGap, 0});
  return tile;
}

Ref<SGridLayoutAutoScale> BuildGrid(kit::Parent parent, float tileSize) {
  const Ref<Widget> grid = kit::Grid(parent, Vec2(tileSize), 0, Anchor::TopLeft);
  const auto spreader = kit::Attach<SGridLayoutAutoScale>(grid);
  spreader->gridLayoutGroup = grid;
  return spreader;
}

}  // namespace

// The measures are shares of `size`, so tiles of different sizes keep their proportions: the badge
// is 58.7 wide at 176 and 106.7 at 320. Badge and step mark stick out of their corners by a 28th
// of the size, about 6.3 at 176.
ItemFace BuildItemFace(kit::Parent parent, std::string_view name, float size) {
  const kit::Plate tile = kit::Named(kit::Tile(parent, Tone::Muted, size), name);
  ItemFace face{.background = tile, .iconType = tile.icon, .txtLevel = tile.label};
  face.bgCategory = kit::Pin(kit::Icon(tile, {}, size / 3), Anchor::TopLeft, -size / 28);
  // A child of the badge, so it moves and hides with it.
  face.iconCategory = kit::Icon(face.bgCategory, {}, size / 4.5f);
  face.subTierImage =
      kit::Pin(kit::Icon(tile, "equipment/step", size / 2.8f), Anchor::BottomLeft, -size / 28);
  // A long level shrinks before it runs under the mark.
  Insets margin = tile.label->GetBox().margin;
  margin.left = size / 3.4f;
  tile.label->SetMargin(margin);
  face.subTierLevel = kit::Text(face.subTierImage, {}, size > kit::kLargeTile ? kit::kHeading : kit::kSmall);
  return face;
}

Ref<SEquipment> BuildOwnedTile(kit::Parent parent, std::string_view name) {
  const auto tile = BuildItemTile(parent, name);
  MakeTappable(tile);
  tile->upgradeIcon = CornerMark(tile, "icons/upgrade");
  // The function itself is stored, so no popup is built along with the tile.
  tile->popUpEquipment = BuildItemPopup;
  return tile;
}

Ref<SEquipmentBluePrint> BuildBlueprintTile(Scene& scene) {
  return BuildCounterTile<SEquipmentBluePrint>(scene, "BlueprintTile", BlueprintTipType::Blueprint);
}

Ref<SEquipmentBluePrint> BuildMaterialTile(Scene& scene) {
  return BuildCounterTile<SEquipmentMaterial>(scene, "MaterialTile", BlueprintTipType::Material);
}

Ref<SEquipmentMerge> BuildCandidateTile(Scene& scene) {
  const auto tile = BuildMergeTile<SEquipmentMerge>(scene, "Candidate");
  tile->upgradeIcon = CornerMark(tile, "icons/upgrade");
  return tile;
}

Ref<SChoosingEquipment> BuildChoosingTile(Scene& scene) {
  const auto tile = BuildMergeTile<SChoosingEquipment>(scene, "Chosen");
  tile->emptyAlpha = 0.35f;
  return tile;
}

Ref<SGatchaChestRewardDisplayer> BuildItemCard(kit::Parent parent, float size) {
  return kit::Hidden(BuildItemTile<SGatchaChestRewardDisplayer>(parent, "ItemCard", size));
}

Ref<Widget> BuildItemGrid(kit::Parent parent) { return BuildGrid(parent, kItemTile)->gridLayoutGroup; }

Ref<Widget> BuildCounterGrid(kit::Parent parent) {
  const auto grid = BuildGrid(parent, kCounterTile);
  // One column for each category, so a row can show the whole set; BuildItemGrid leaves the count
  // at its default.
  grid->columnCount = int(kEquipmentCategories.size());
  return grid->gridLayoutGroup;
}

Ref<SBlueprintTooltip> BuildBlueprintTooltip(kit::Parent parent, Anchor side) {
  // It grows out of a point on the parent's upper edge.
  const auto foot = kit::Hidden(kit::Pin(kit::Group(parent, "Tooltip", kit::Square(0)), Anchor::Top));
  // Half the difference between the widths of bubble and counter tile, (480 - 140) / 2 = 170,
  // lines up their edges. A side whose share is 0 shifts the bubble right by 170, so its left edge
  // lies 240 - 170 = 70 left of the foot, where the edge of a 140 tile is. A share of 0.5 gives no
  // shift.
  const float lean = (0.5f - ShareOf(side).x) * (kTooltipWidth - kCounterTile);
  const auto bubble =
      kit::Pin(kit::Art(foot, "kit/bubble", {.offset = {lean, 0}, .size = {kTooltipWidth, kFit}}),
               Anchor::Bottom, {0, 24});
  bubble->layout = Layout::Column(kit::kTightGap, Anchor::Centre, 28);
  // The tail shifts back by the same amount, so it stays at the foot while the bubble leans.
  kit::Pin(kit::Art(bubble, "kit/bubble_tail", {.offset = {-lean, 0}}), Anchor::Bottom, {0, -27});

  const auto tooltip = kit::Attach<SBlueprintTooltip>(foot);
  tooltip->title = kit::Text(bubble, {}, kit::kStrong);
  tooltip->description = kit::Paragraph(bubble, {}, kit::kCaption);
  tooltip->epicColor = kit::ColorOf(Tone::Premium);
  tooltip->legenColor = kit::ColorOf(Tone::Primary);
  return tooltip;
}

}  // namespace quarnix
