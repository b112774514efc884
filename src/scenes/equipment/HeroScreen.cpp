/*
 * Fills the Hero page with a stage on top and the bag below it. A single `SHeroState` component
 * sits on the page, and the helpers hand it the labels, tiles and containers it works with. The
 * six tiles for worn items are built at once and hidden, while the bag's tiles are only given as
 * templates. The home screen's tabs and the icon manager must exist before the page is built.
 */
#include "scenes/equipment/HeroScreen.h"

#include "data/icons/IconManager.h"
#include "engine/widgets/AnimatedViews.h"
#include "equipment/hero/SHeroState.h"
#include "equipment/merge/MergeEquipmentScreen.h"
#include "scenes/MainScene.h"
#include "scenes/equipment/ItemTiles.h"
#include "scenes/equipment/MergeScreen.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/home/Badges.h"

namespace quarnix {
namespace {

using kit::Tone;

// Read with the same index as `kEquipmentCategories`, so the names must keep that order and there
// must be one for each category.
constexpr std::string_view kSlotNames[] = {"WornWeapon", "WornGauntlet", "WornBelt",
                                           "WornHelmet", "WornArmor",    "WornShoes"};

/// What raises the damage stands on the left, and what raises the health on the right.
void AddSlots(SHeroState& screen, kit::Parent stage, const EquipmentIconManager& icons) {
  const auto left = kit::Pin(kit::Column(stage, kit::kWideGap), Anchor::Left, kit::kMargin + kit::kGap);
  const auto right = kit::Pin(kit::Column(stage, kit::kWideGap), Anchor::Right, kit::kMargin + kit::kGap);
  for (size_t place = 0; place < kEquipmentCategories.size(); ++place) {
    const EquipmentCategory category = kEquipmentCategories[place];
    // Relies on the order of the enum: categories before `Helmet` go to the left column, `Helmet`
    // and those after it to the right.
    const auto slot = kit::Slot(category < EquipmentCategory::Helmet ? left : right, kItemTile);
    // The faint icon remains in the slot for good. While the worn tile over it is hidden, it shows
    // what belongs there.
    kit::Icon(slot, icons.GetEquipmentCategoryIcon(category), kit::kMediumIcon)->SetAlpha(0.25f);
    screen.view.listViewEquip[place] = kit::Hidden(BuildOwnedTile(slot, kSlotNames[place]));
  }
}

// Adds the layers from back to front: rays and glow, pedestal, hero, then totals and slots.
void AddStage(SHeroState& screen, const EquipmentIconManager& icons) {
  const auto stage = kit::Group(screen, "Stage", {.size = {kFill, 704}});
  kit::Rays(stage, 1000, Tone::Neutral)->SetAlpha(0.5f);
  kit::Glow(stage, 820);
  kit::Pin(kit::Art(stage, "equipment/pedestal"), Anchor::Bottom, {0, 96});
  const auto hero = AddRigView(stage, "hero/astronaut_large", "idle", {.size = {kFit, 540}});
  // Stands 40 higher than the pedestal's own offset of 96, so that the feet rest on top of it and
  // not at its foot.
  kit::Pin(hero, Anchor::Bottom, {0, 136});

  const auto totals = kit::Pin(kit::Row(stage, kit::kWideGap), Anchor::Bottom, {0, kit::kGap});
  screen.textDamage = kit::Named(kit::Sized(kit::Counter(totals, "icons/attack"), {232, 64}), "Damage").label;
  screen.textHealth = kit::Named(kit::Sized(kit::Counter(totals, "icons/health"), {232, 64}), "Health").label;
  AddSlots(screen, stage, icons);
}

void AddToolbar(const Ref<SHeroState>& screen, kit::Parent panel) {
  const auto bar = kit::Row(panel, kit::kGap, {.size = {kFill, 104}, .margin = {kit::kGap, 0}});
  // Makes one sort button. The sort method is a parameter, so both buttons share size, icon and
  // wiring.
  const auto sortButton = [&](std::string_view text, std::string_view name, void (SHeroState::*sort)()) {
    const auto button = kit::IconTextButton(bar, "icons/sort", text, Tone::Neutral, kit::ButtonSize::Small);
    button->onClick.Add(screen, sort);
    // Added after the sort method, because the bag has to be listed again once the new order is
    // set.
    button->onClick.Add(screen, &SHeroState::GetListInBag);
    return kit::Sized(kit::Named(button, name), {288, kFit});
  };
  screen->sortbyTierBtn = sortButton("By Tier", "SortByTier", &SHeroState::SortByTier);
  screen->sortbyLevelBtn = sortButton("By Level", "SortByLevel", &SHeroState::SortByLevel);
  // The wide heading takes the space left over, which pushes the merge button to the far end of
  // the bar.
  kit::Text(bar, "Bag", kit::kHeading, kit::kWide);

  const auto merge = kit::IconTextButton(bar, "icons/merge", "Merge", Tone::Primary, kit::ButtonSize::Small);
  kit::Sized(kit::Named(merge, "MergeButton"), {288, kFit})->onClick.Add(screen, &SHeroState::MergeBtn);
  AddBadge(merge, {ConditionType::MergeAvailable});
}

// Returns the whole section along with its grid, so that an empty strip can be hidden together
// with its heading.
CollectionView::Strip BuildStrip(kit::Parent list, std::string_view heading) {
  const auto section = kit::Column(list, kit::kGap, kit::kWide);
  kit::Section(section, heading);
  return {section->Object(), BuildCounterGrid(section)->Object()};
}

void AddBag(const Ref<SHeroState>& screen) {
  // The panel's sides and foot lie beyond the screen and under the tabs.
  const auto panel = kit::Panel(screen, {.size = Vec2(kFill), .margin = {-kit::kGap, 0, -kit::kGap, -64}});
  // The lower padding of 64 makes up for the 64 by which the panel reaches below its area, so the
  // list ends above the hidden part.
  panel->layout = Layout::Column(kit::kTightGap, Anchor::Top, {48, kit::kWideGap, 48, 64});
  AddToolbar(screen, panel);

  // Items go into the scrolled content, not into the scroll widget itself.
  Widget& list = kit::Named(kit::ScrollList(panel), "BagList")->Content();
  list.layout.padding = {kit::kGap, kit::kGap, kit::kGap, 64};
  CollectionView& view = screen->view;
  // The hint is part of the scrolled list, before the grid, and is handed over so that the view
  // can show or hide it.
  const auto hint = kit::Column(list, kit::kGap, {.size = {kFill, 360}});
  kit::Icon(hint, "collectibles/random_equipment", kit::kLargeIcon)->SetAlpha(0.6f);
  kit::Paragraph(hint, "Your bag is empty.\nFind equipment in battles and in the Shop's chests.",
                 kit::kBody.In(Tone::Panel));
  view.emptyBagHint = hint->Object();
  view.bag = BuildItemGrid(list)->Object();
  // The lambda supplies the tile's name, since a template is called with the scene alone.
  view.equipmentPrefab = [](Scene& scene) { return BuildOwnedTile(scene, "BagItem"); };
  view.blueprintBag = BuildStrip(list, "Blueprints");
  view.equipmentBlueprintPrefab = BuildBlueprintTile;
  view.materialBag = BuildStrip(list, "Materials");
  view.materialPrefab = BuildMaterialTile;
}

}  // namespace

void BuildHeroScreen(MainScene& main) {
  const Ref<Widget> page = main.home.TabOf(FunctionType::Hero).page;
  // Without spacing, the panel follows directly on the stage, which has a fixed height of 704, and
  // fills the rest.
  page->layout = Layout::Column(0, Anchor::Top);
  const auto screen = kit::Attach<SHeroState>(page);
  screen->mergeScreenPrefab = BuildMergeScreen;
  AddStage(*screen, *main.game->equipmentIconManager);
  AddBag(screen);
}

}  // namespace quarnix
