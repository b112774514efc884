/*
 * Builds the talent tab: a scrolling list of rows, two headings over its columns and a tooltip for
 * buying upgrades. The list and `STalentState` receive the cell and tooltip builders as templates,
 * so neither is created here directly. A row has a normal talent on the left, a special one on the
 * right and the level between them, and `STalentCell` holds handles to the parts it has to change.
 * Taps go from a tile to its cell, and the upgrade button goes to the tooltip.
 */
#include "engine/animation/Animator.h"
#include "progression/talents/STalentState.h"
#include "progression/talents/STalentTooltip.h"
#include "scenes/progression/daily/Daily.h"
#include "scenes/progression/home/Badges.h"
#include "scenes/ui/HomeScreen.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr float kTileSize = 176;
/// From the middle of the screen to the normal talents on the left, and to the special ones on the right.
constexpr float kColumnOffset = 250;
/// A little over half of the longest way from one row to the next.
constexpr Vec2 kConnectorSize{32, 164};
constexpr float kYellowLineHeight = 136;

// One side of a row: the talent's tile, the connectors that lead to the neighbouring rows, and the
// highlight that marks it as on sale.
struct Branch {
  kit::Plate tile;
  Ref<Image> up, down, onSale;
};

Branch BuildBranch(kit::Parent row, float x) {
  // A connector is shifted by half its height, 82, so it runs from the middle of the row outward
  // for 164. The tile covers the first 88 of that, which leaves 76 to be seen.
  const auto connector = [&](float direction) {
    return kit::Art(
        row, {}, {.offset = {x, direction * kConnectorSize.y / 2}, .size = kConnectorSize, .floating = true});
  };
  Branch branch{.up = connector(+1), .down = connector(-1)};
  branch.up->mode = branch.down->mode = Image::Mode::Stretched;
  branch.tile = kit::Tile(row, Tone::Muted, kTileSize);
  branch.tile->SetOffset({x, 0});
  branch.onSale = kit::Highlight(branch.tile);
  kit::Pulse(branch.onSale);
  return branch;
}

// `height` is how far up the row the line lies; its thickness is fixed at 6.
Ref<Image> BuildLine(ObjectHandle row, Tone tone, float height) {
  return AddSolid(row, kit::ColorOf(tone), {.offset = {0, height}, .size = {kFill, 6}});
}

/// Rows shrink a little as they leave the window.
Ref<Animator> BuildScrollAnimation(ObjectHandle row, const Branch& normal, const Branch& special) {
  auto animator = kit::Attach<Animator>(row);
  // The clip lasts one second, so its time can stand for the row's place in the window, from 0 at
  // one edge to 1 at the other. Between 0.16 and 0.84 the scale stays 1. The tiles alone are
  // scaled, so the connectors, lines and level keep their size.
  animator->AddState("scroll", {.seconds = 1})
      .Key({{0, 0.8f}, {0.16f, 1}, {0.84f, 1}, {1, 0.8f}},
           {*row, [left = normal.tile, right = special.tile](float scale) {
              left->Object().SetLocalScale(scale);
              right->Object().SetLocalScale(scale);
            }});
  return animator;
}

Ref<ListCell> BuildTalentCell(Scene& scene) {
  const auto row = kit::Group(scene, "TalentRow");
  const auto cell = kit::Attach<STalentCell>(row);
  cell->blueLine = BuildLine(row, Tone::Neutral, 0);
  cell->yellowLine = BuildLine(row, Tone::Primary, kYellowLineHeight);
  // A child of the yellow line, so it moves and disappears together with it.
  cell->levelUpHint =
      kit::Pin(kit::Chip(cell->yellowLine, "Level up for more", Tone::Primary), Anchor::Centre);

  // Mirror images of each other, 250 to either side of the middle.
  const Branch normal = BuildBranch(row, -kColumnOffset), special = BuildBranch(row, kColumnOffset);
  cell->background = normal.tile;
  cell->talentIcon = normal.tile.icon;
  cell->power = normal.tile.label;
  cell->connectorUp = normal.up;
  cell->connectorDown = normal.down;
  cell->onSaleMark = normal.onSale;
  cell->specialOnSaleMark = special.onSale;
  cell->specialBackground = special.tile;
  cell->specialTalentIcon = special.tile.icon;
  cell->specialConnectorUp = special.up;
  cell->specialConnectorDown = special.down;
  kit::Tappable(normal.tile, "Talent")->onClick.Add(cell, &STalentCell::OnTalentClick);
  kit::Tappable(special.tile, "Special")->onClick.Add(cell, &STalentCell::OnSpecialClick);

  // Sits between the two branches. Half a tile is 88 and half of this badge is 60, so 102 stays
  // free on each side.
  cell->levelBackground = kit::Art(row, {}, kit::Square(120));
  kit::Text(cell->levelBackground, "Lv", kit::kSmall, {.offset = {0, 28}});
  cell->levelDisplay = kit::Text(cell->levelBackground, {}, kit::kHeading, {.offset = {0, -12}});
  cell->animator = BuildScrollAnimation(row, normal, special);
  return cell;
}

Ref<STalentTooltip> BuildTalentTooltip(Scene& scene) {
  const auto point = kit::Group(scene, "TalentTooltip", {.anchor = Anchor::Bottom, .size = Vec2(0)});
  auto tooltip = kit::Attach<STalentTooltip>(point);
  // Undoes the height at which the tooltip floats over the row, then goes up half a tile to reach
  // its top edge. With a height of 300 the offset would be 88 - 300 = -212.
  const auto topOfTile = kit::Group(
      point, "TopOfTile", {.offset = {0, kTileSize / 2 - STalentTooltip::kHeightOverRow}, .size = Vec2(0)});
  const auto bubble = kit::Tooltip(topOfTile, 560);
  bubble->SetVisible(true);
  const auto heading = kit::Column(bubble, -kit::kTightGap, kit::kWide);
  tooltip->nickname = kit::Text(heading, {}, kit::kHeading.In(Tone::Primary));
  const auto title = kit::Row(heading);
  tooltip->talentName = kit::Text(title, {}, kit::kCaption);
  tooltip->power = kit::Text(title, {}, kit::kStrong.In(Tone::Confirm));
  tooltip->description = kit::Paragraph(bubble);

  const auto buy = kit::Named(kit::PriceButton(bubble, "Upgrade", "collectibles/coin"), "UpgradeTalent");
  buy->onClick.Add(tooltip, &STalentTooltip::OnUpgradeTalent);
  // One price button serves both currencies: the tooltip holds its icon and price, and the two
  // pictures below to choose from.
  tooltip->upgradeButton = buy;
  tooltip->priceText = buy.price;
  tooltip->icon = buy.icon;
  tooltip->coinIcon = "collectibles/coin";
  tooltip->ticketIcon = "collectibles/ticket";
  return tooltip;
}

void BuildHeadings(kit::Parent page) {
  const auto bar = kit::Art(page, "kit/bar_top", {.anchor = Anchor::Top, .size = {kFill, 96}});
  // The same offset as the tiles uses, so the headings stay over their columns if it changes.
  kit::Amount(bar, "collectibles/coin", "Talents")->SetOffset({-kColumnOffset, 0});
  kit::Amount(bar, "collectibles/ticket", "Specials")->SetOffset({kColumnOffset, 0});
}

}  // namespace

void BuildTalentPage(const HomeScreen& home) {
  const HomeScreen::Tab& tab = home.TabOf(FunctionType::Talent);
  const auto state = kit::Attach<STalentState>(tab.page);
  const auto list = state->scrollView = tab.page->Object().AddChild("TalentList").Add<STalentScrollView>();
  list->reversed = true;
  list->cellPrefab = BuildTalentCell;
  list->cellSize = kTileSize;
  list->paddingHead = 120;
  // The room that a tooltip needs over its row.
  list->paddingTail = 608;
  // Starts with no height at the bottom of the content, so nothing is tinted until the progress is
  // set.
  state->backgroundProgress = AddSolid(list->Content(), kit::ColorOf(Tone::Neutral).WithAlpha(0.18f),
                                       {.anchor = Anchor::Bottom, .size = {kFill, 0}});
  // Part of the scrolled content, so a tooltip placed in it travels with its row.
  state->tooltipZone = kit::Group(list->Content(), "TooltipZone")->Object();
  state->talentTooltip = BuildTalentTooltip;
  BuildHeadings(tab.page);

  // The dot is created by AddBadge and then moved to the corner of the tab's button.
  kit::Pin(AddBadge<STalentRedNotifier>(tab.button, {ConditionType::Talent})->targetImage, Anchor::TopRight,
           kit::kGap);
}

}  // namespace quarnix
