/*
 * Builds the Royal Pass screen, a scrolling list of levels with a reward on each of three tracks,
 * above a footer that shows the player's progress. AddRoyalPass stores BuildRoyalPass as a
 * factory, and the list likewise gets BuildPassCell, so cells are made when the list asks for
 * them. The builders only place widgets and hand them to SPassCell, SRoyalPassState and
 * SRoyalPassUI, which fill them in. The table of tracks gives the columns their titles, colours
 * and claim methods.
 */
#include "scenes/shop/RoyalPass.h"

#include "engine/animation/Animator.h"
#include "progression/chapters/SMainState.h"
#include "scenes/MainScene.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/ui/Rewards.h"
#include "shop/royal_pass/RoyalPass.h"

namespace quarnix {
namespace {

using kit::Tone;

// Cells overlap by 16, so with a height of 256 a level starts 240 below the one before, and the
// links between them show no seam.
constexpr float kCellHeight = 256, kCellOverlap = 16, kHeaderHeight = 520;
constexpr float kLevelColumn = 168, kLinkWidth = 16;
constexpr float kRoomForTopBar = 128, kFooterHeight = 176;

struct TrackLook {
  std::string_view title;
  Tone tone;
  // Naming the method here lets one builder serve the three tracks.
  void (SPassCell::*claim)();
};

// Looked up with `ToIndex(track)`, so the rows must keep the order of PassTrack.
constexpr TrackLook kTracks[] = {{"Free", Tone::Neutral, &SPassCell::ClaimRewardFree},
                                 {"Gold", Tone::Primary, &SPassCell::ClaimRewardGold},
                                 {"Diamond", Tone::Premium, &SPassCell::ClaimRewardDiamond}};

/// From the middle of a column to its upper or lower end.
SPassCell::Link BuildLink(const Ref<Widget>& column, Anchor end, Tone tone) {
  const Box half{.anchor = end, .size = {kLinkWidth, kFill}, .share = {1, 0.5f}};
  // Two bars share the same box. The ink comes first, so the coloured one covers it when shown and
  // leaves it bare when hidden.
  return {AddSolid(column, kit::kInk, half), AddSolid(column, kit::ColorOf(tone), half)};
}

SPassCell::Box BuildRewardBox(kit::Parent row, const Ref<SPassCell>& cell, PassTrack track) {
  const TrackLook& look = kTracks[ToIndex(track)];
  const auto column = kit::Group(row, look.title);
  SPassCell::Box box;
  // The free column has no links, so `up` and `down` stay empty for it, and code that walks the
  // boxes must allow for that.
  if (track != PassTrack::Free) {
    box.up = BuildLink(column, Anchor::Top, look.tone);
    box.down = BuildLink(column, Anchor::Bottom, look.tone);
  }
  box.reward = BuildRewardTile(column);
  box.reward->background->SetPicture(kit::PictureOf(kit::Shape::Tile, look.tone));
  box.receiveObject = kit::Veil(box.reward);
  box.lockObject = kit::Pin(kit::Icon(box.reward, "icons/lock"), Anchor::TopRight, -kit::kGap);

  // The frame, the chip and the tap area hang under one object, so hiding it also takes away the
  // means to claim. The highlight is switched on for good and follows this parent.
  box.claimButton = kit::Group(box.reward, "Claim");
  kit::Highlight(box.claimButton)->SetVisible(true);
  kit::Pulse(kit::Pin(kit::Chip(box.claimButton, "Claim", Tone::Confirm), Anchor::Top, {0, -kit::kWideGap}));
  // The Gold column yields the name "ClaimGold" and calls ClaimRewardGold on the cell that holds
  // the box.
  kit::Tappable(box.claimButton, fmt::format("Claim{}", look.title))->onClick.Add(cell, look.claim);
  return box;
}

Ref<ListCell> BuildPassCell(Scene& scene) {
  const auto frame = kit::Group(scene, "PassLevel", {.size = {kShelfWidth, kCellHeight}});
  const auto cell = kit::Attach<SPassCell>(frame);
  cell->blueLine = AddSolid(frame, kit::ColorOf(Tone::Neutral), {.size = {kFill, 6}});

  const auto row = kit::Row(frame, 0, kFillParent);
  // The ladder has a fixed width, and the header's titles leave the same width free on their left
  // to stand above the reward columns.
  const auto ladder = kit::Group(row, "Level", {.size = {kLevelColumn, kFill}});
  cell->processUp = BuildLink(ladder, Anchor::Top, Tone::Confirm);
  cell->processDown = BuildLink(ladder, Anchor::Bottom, Tone::Confirm);
  const auto disc = kit::Icon(ladder, kit::PictureOf(kit::Shape::Disc, Tone::Panel), kit::kMediumIcon);
  cell->reachedMark = kit::Art(disc, kit::PictureOf(kit::Shape::Disc, Tone::Confirm), kFillParent);
  cell->levelText = kit::Text(disc, {}, kit::kHeading);
  for (const PassTrack track : kPassTracks)
    cell->rewardBox[ToIndex(track)] = BuildRewardBox(row, cell, track);

  // The rewards swell as they come into the window, and shrink as they leave it.
  cell->animator = kit::Attach<Animator>(frame);
  // At speed 0 the animator does not advance by itself, so its time has to be set from outside.
  // The state lasts 1 second, so that time reads as the share of the way through the window: the
  // scale is 0.92 at 0 and 1, and full from 0.12 to 0.88.
  cell->animator->speed = 0;
  cell->animator->AddState("PassCell", {.seconds = 1})
      .Key({{0, 0.92f}, {0.12f, 1}, {0.88f, 1}, {1, 0.92f}},
           {cell, [cell](float scale) {
              // The rewards alone are scaled. Scaling the whole cell would pull its links away
              // from those of its neighbours.
              for (const SPassCell::Box& box : cell->rewardBox) box.reward->Object().SetLocalScale(scale);
            }});
  return cell;
}

/// It scrolls with the levels.
void BuildHeader(kit::Parent content) {
  const auto header = kit::Column(
      content, kit::kGap, {.anchor = Anchor::Top, .size = {kShelfWidth, kHeaderHeight}}, Anchor::Bottom);
  const auto banner = kit::AsRow(kit::Card(header, Tone::Premium, {.size = {kFill, 384}}));
  const auto window = kit::Well(banner, Tone::Premium, {.size = {420, kFill}});
  window->masks = true;
  kit::Rays(window, 700);
  kit::Art(window, "shop/pass", kFillParent);
  const auto words = kit::Column(banner, kit::kGap, kit::kWide);
  kit::Text(words, "Royal Pass", kit::kHuge.In(Tone::Primary));
  kit::Paragraph(words, "Every ad that you watch counts. Each level opens three rewards.", kit::kStrong);

  const auto titles =
      kit::Row(header, kit::kGap,
               {.size = {kFill, 88}, .margin = {kLevelColumn + kit::kTightGap, 0, kit::kTightGap, 0}});
  for (const TrackLook& track : kTracks) {
    kit::Text(kit::Art(titles, kit::PictureOf(kit::Shape::Tag, track.tone), kFillParent), track.title,
              kit::kHeading);
  }
}

void BuildLevels(const Ref<Canvas>& window) {
  const auto list =
      window->Object()
          .AddChild("PassLevels")
          .Add<SPassScrollView>(Axis::Vertical,
                                Box{.size = Vec2(kFill), .margin = {0, kRoomForTopBar, 0, kFooterHeight}});
  list->cellPrefab = BuildPassCell;
  list->cellSize = kCellHeight;
  list->spacing = -kCellOverlap;
  // Keeps the first level clear of the header, which lies at the top of the same content. Both use
  // kHeaderHeight and have to change together.
  list->paddingHead = kHeaderHeight;

  const auto state = kit::Attach<SRoyalPassState>(window);
  state->scrollView = list;
  // Starts with no height and is anchored at the top, so it grows downwards as its height is
  // raised. It is added before the header, so that it lies behind it.
  state->backgroundProgress = AddSolid(list->Content(), kit::ColorOf(Tone::Neutral).WithAlpha(0.16f),
                                       {.anchor = Anchor::Top, .size = {kFill, 0}});
  BuildHeader(list->Content());
  state->rewardDisplayer = BuildRewardDisplayer(window);
}

Ref<SGameUI> BuildRoyalPass(Scene& scene) {
  const auto window = kit::Layer(scene, "RoyalPass");
  const auto ui = kit::Attach<SRoyalPassUI>(window);
  ui->canvas = window;
  kit::Space(window);
  // The levels come before the footer, so the footer is drawn over them.
  BuildLevels(window);

  const auto footer =
      kit::Art(window, "kit/bar_bottom", {.anchor = Anchor::Bottom, .size = {kFill, kFooterHeight}});
  footer->layout = Layout::Row(24, Anchor::Centre, {kit::kMargin, kit::kTightGap, kit::kMargin, 0});
  kit::IconButton(footer, "Back", "icons/back", Tone::Neutral, 128)->onClick.Add(ui, &SGameUI::Destroy);
  kit::Text(footer, "Level", kit::kHeading);
  ui->levelText = kit::Text(footer, {}, kit::kTitle.In(Tone::Primary));
  const auto bar = kit::Bar(footer, Tone::Primary);
  ui->levelSlider = bar;
  // The bar's own label doubles as the text for the progress within the level.
  ui->processLevel = bar.label;
  kit::Icon(footer, "icons/ad_video", kit::kTinyTile);
  return ui;
}

}  // namespace

void AddRoyalPass(MainScene& main) {
  main.mainState->royalPassUI = BuildRoyalPass;
  // The button is used at once, so the main state and its buttons have to be built before this
  // call.
  const Ref<Button>& bar = main.mainState->royalPassButton;
  kit::Attach<RoyalPassController>(bar)->redNotification = kit::RedDot(bar);
}

}  // namespace quarnix
