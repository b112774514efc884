/*
 * Assembles the widgets that show rewards: single tiles, strips of tiles, flying icons and the
 * full reward panel. Each builder makes kit widgets, attaches a component and fills in its
 * references, so the component depends on what is bound here. Strips, spawners and the flying
 * controller receive builder functions as prefabs and can make tiles, icons or popups later.
 * BuildRewardDisplayer joins these pieces into one panel.
 */
#include "scenes/ui/Rewards.h"

#include "scenes/kit/Kit.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {
namespace {

// Passed to the spawner as iconPrefab, so its signature has to fit that field. The icon carries a
// canvas of its own, which the flyer also refers to.
Ref<SCollectibleEffectIcon> BuildFlyingIcon(Scene& scene) {
  const auto icon = kit::Named(kit::Pin(kit::Icon(scene, {}, kit::kTinyTile), Anchor::Centre), "FlyingIcon");
  auto flyer = kit::Attach<SCollectibleEffectIcon>(icon);
  flyer->icon = icon;
  flyer->canvas = AddCanvas(icon);
  return flyer;
}

Ref<SResourceFlyingPopup> BuildResourceFlyingPopup(Scene& scene) {
  const auto layer = kit::Layer(scene, "SResourceFlyingPopup");
  auto popup = kit::Attach<SResourceFlyingPopup>(layer);
  popup->canvas = layer;
  popup->collectibleEffectController = BuildIconSpawner(layer);
  // The wrapper is the spawner's own object, not the layer, so what is done to the wrapper leaves
  // the canvas object alone.
  popup->wrapper = popup->collectibleEffectController->Object();
  return popup;
}

// The holder carries the component and the grid receives the tiles. They may be the same widget,
// as in BuildRewardStrip, or two, as in the reward panel.
Ref<SCollectibleAppearance> AttachStrip(ObjectHandle holder, const Ref<Widget>& grid) {
  auto strip = kit::Attach<SCollectibleAppearance>(holder);
  strip->itemContainer = grid;
  // The cell width is copied when the strip is attached, so the grid must have its cell size by
  // then, and a later change to it does not reach new tiles. A grid made with 160 gets tiles of
  // 160.
  strip->collectibleItemPrefab = [size = grid->layout.cellSize.x](Scene& scene) {
    return BuildRewardTile(scene, size);
  };
  return strip;
}

Ref<Widget> TileGrid(kit::Parent parent, float tileSize) {
  Ref<Widget> grid = kit::Grid(parent, Vec2(tileSize));
  // The height follows the content, so the minimum keeps one row's height while the grid has no
  // tiles.
  grid->SetBox({.size = {kFill, kFit}, .minSize = {0, tileSize}});
  return grid;
}

}  // namespace

Ref<SCollectibleItem> BuildMysteryTile(kit::Parent parent, float size) {
  auto tile = BuildRewardTile<SCollectibleItemHideEquipment>(parent, size);
  tile->overrideEquipment = "collectibles/random_equipment";
  tile->overrideBlueprint = "collectibles/random_blueprint";
  return tile;
}

Ref<SCollectibleItem> BuildShrunkRewardTile(kit::Parent parent, float size) {
  const Ref<SCollectibleItem> tile = BuildRewardTile(parent, size);
  tile->amountText->SetStyle(kit::kHeading.Right());
  // The margins grow with the tile: at a size of 200 they are 6 and 8.
  tile->amountText->SetBox({.anchor = Anchor::BottomRight, .margin = {0, 0, size * 0.03f, size * 0.04f}});
  return tile;
}

Ref<SEquipmentItem> BuildEquipmentTile(kit::Parent parent, float size) {
  const auto tile = kit::Named(kit::Tile(parent, kit::Tone::Muted, size), "EquipmentTile");
  auto item = kit::Attach<SEquipmentItem>(tile);
  item->background = tile;
  item->icon = tile.icon;
  // The badge and its inner icon scale with the tile. At a size of 252 the badge is 84, its shift
  // is -9 and the icon inside it is 56. That icon is the badge's child, so it moves and hides with
  // it.
  item->backgroundCategory = kit::Pin(kit::Icon(tile, {}, size / 3), Anchor::TopLeft, -size / 28);
  item->iconCatagory = kit::Icon(item->backgroundCategory, {}, size / 4.5f);
  item->questionMark = "icons/question";
  return item;
}

// Binds the tile's label to `amount`, where BuildRewardTile sets `amountText`.
Ref<SRewardContainer> BuildRewardContainer(kit::Parent parent, float size) {
  const auto tile = kit::Named(kit::Tile(parent, kit::Tone::Muted, size), "RewardTile");
  auto container = kit::Attach<SRewardContainer>(tile);
  container->background = tile;
  container->icon = tile.icon;
  container->amount = tile.label;
  return container;
}

Ref<SCollectibleAppearance> BuildRewardStrip(kit::Parent parent, float tileSize) {
  const auto grid = kit::Named(TileGrid(parent, tileSize), "RewardStrip");
  return AttachStrip(grid, grid);
}

Ref<SCollectibleEffectController> BuildIconSpawner(kit::Parent parent) {
  const auto area = kit::Pin(kit::Group(parent, "IconSpawner"), Anchor::Centre);
  auto spawner = kit::Attach<SCollectibleEffectController>(area);
  spawner->center = area;
  spawner->iconPrefab = BuildFlyingIcon;
  return spawner;
}

// Three parts start hidden on their own: the whole layer, the summary and the continue button.
// Showing the layer alone therefore brings up just the dimmed background, and the other two have
// to be shown in their turn.
Ref<SRewardDisplayer> BuildRewardDisplayer(kit::Parent parent) {
  const auto layer = kit::Hidden(kit::Layer(parent, "RewardDisplayer", kit::kRewardOrder));
  auto panel = kit::Attach<SRewardDisplayer>(layer);
  panel->background = kit::Dim(layer);

  const auto summary =
      kit::Hidden(kit::Group(layer, "Summary", {.offset = {0, 80}, .size = {kDesignSize.x, kFit}}));
  kit::Gloom(summary);
  kit::Glow(summary, 1900, kit::Tone::Premium);
  kit::Rays(summary, 1500, kit::Tone::Premium);
  const auto dialog = kit::Dialog(summary, "Rewards");
  panel->collectibleAppearance = AttachStrip(summary, TileGrid(dialog, 160));
  // A foot without size marks the summary's bottom edge, and the button hangs from it by its top.
  // The button thus follows the edge when more rows of rewards make the summary taller.
  const auto foot =
      kit::Pin(kit::Group(summary, "Foot", kit::Square(0)), Anchor::Bottom, {0, -kit::kWideGap});
  const auto next = kit::Hidden(
      kit::Pin(kit::Button(foot, "Continue", kit::Tone::Confirm, kit::ButtonSize::Large), Anchor::Top));
  next->onClick.Add(panel, &SRewardDisplayer::StartClaimRewardAnimation);
  panel->continueButton = next;
  panel->continueButtonAppearance = kit::Attach<SAnimAppearance>(next);

  // The spawner belongs to the layer, not the summary, so hiding the summary does not hide the
  // flying icons.
  panel->collectibleEffectController = BuildIconSpawner(layer);
  return panel;
}

std::shared_ptr<ResourceFlyingController> MakeResourceFlyingController() {
  auto controller = std::make_shared<ResourceFlyingController>();
  controller->popupPrefab = BuildResourceFlyingPopup;
  return controller;
}

}  // namespace quarnix
