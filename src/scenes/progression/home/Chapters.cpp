/*
 * Builds the main tab of the home screen: the stage with the chapter's planet, the pass bar, and
 * the switch between chapters and the daily challenge. It also provides the chapter selection
 * screen, which `SMainState` receives as a template and opens when the stage is tapped.
 * `SChapterDataDisplayer` holds the stage's texts and picture, and its `onChapterShown` event
 * carries the chapter number to the listener that picks the aliens on the planet. Both screens
 * draw planets at the same size.
 */
#include "scenes/progression/home/Chapters.h"

#include "battle/arena/ThemeController.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "engine/widgets/AnimatedViews.h"
#include "progression/chapters/SChapterSelection.h"
#include "progression/chapters/SMainState.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/HomeScreen.h"

namespace quarnix {
namespace {

using kit::Tone;

constexpr float kPlanetSize = 860;
/// The globe's radius as a share of a planet's picture, the rest of which is left for rings and moons.
constexpr float kGlobeShare = 220.0f / 640;

// The pitch is narrower than the picture, so the outer parts of neighbouring pictures may overlap.
// The globe itself is 2 * 0.34375 * 860 = 591 wide and still fits in 600.
Ref<SChapterItem> BuildChapterItem(kit::Parent row) {
  constexpr float kPitch = 600;
  const auto panel = kit::Group(row, "Chapter", {.size = {kPitch, kFill}});
  auto item = kit::Attach<SChapterItem>(panel);
  item->chapterIcon = kit::Pin(kit::Icon(panel, {}, kPlanetSize), Anchor::Centre);
  item->lockImage = kit::Icon(item->chapterIcon, "icons/lock", kit::kLargeIcon);
  return item;
}

Ref<SScrollSnapper> BuildCarousel(kit::Parent parent) {
  auto carousel = parent.AddChild("Chapters").Add<SScrollSnapper>();
  carousel->scalingCurve = {{0, 1}, {0.28f, 0}};
  carousel->borderScale = 0.55f;
  carousel->Content().layout.gap = Vec2(0);
  // Read while the screen is being built, so the game instance must already have its theme
  // controller. Items are added in chapter order, starting from index 0.
  const int chapters = ServiceAccess::GameInstance().themeController->NumbersOfChapter();
  for (int i = 0; i < chapters; ++i) carousel->chapterItems.push_back(BuildChapterItem(carousel->Content()));
  return carousel;
}

Ref<SGameUI> BuildChapterSelection(Scene& scene) {
  const auto layer = kit::Layer(scene, "ChapterSelection");
  const auto screen = kit::Attach<SChapterSelection>(layer);
  kit::Space(layer);
  const auto body = kit::Column(layer, kit::kGap, {.size = Vec2(kFill), .margin = {0, 144, 0, 232}});

  const auto ribbon = kit::Ribbon(body, {});
  ribbon->SetWidth(920);
  screen->ribbon = ribbon;
  screen->chapterTitle = ribbon.label;

  const auto sky = kit::Group(body, "Sky");
  kit::Glow(sky, 1300);
  // Assigned to the screen and kept in a local as well, because the arrows below are handed to the
  // carousel.
  const auto carousel = screen->scrollSnapper = BuildCarousel(sky);
  // The arrows are pinned to the sky and not to the scrolled content, so they stay at the sides
  // while the planets move.
  const auto arrow = [&](std::string_view name, Picture icon, Anchor side) {
    return kit::Pin(kit::IconButton(sky, name, icon, Tone::Panel), side, {kit::kMargin, 0});
  };
  carousel->previousButton = arrow("PreviousChapter", "icons/arrow_left", Anchor::Left);
  carousel->nextButton = arrow("NextChapter", "icons/arrow_right", Anchor::Right);

  const auto card = kit::Card(body, Tone::Panel, {.size = {920, 260}, .margin = {0, 0, 0, kit::kWideGap}});
  screen->chapterDescriptionBox = card;
  screen->titleDescription = kit::Amount(card, "icons/clock", {}, kit::kHeading.In(Tone::Primary)).label;
  screen->chapterDescription = kit::Paragraph(card);

  const auto foot = kit::Group(body, "Foot", kit::kWide);
  // Shares the foot with the select button and starts hidden.
  screen->lockHint = kit::Hidden(kit::Text(foot, {}, kit::kHeading.In(Tone::Muted)));
  const auto select = kit::Button(foot, "Select", Tone::Confirm, kit::ButtonSize::Large);
  select->onClick.Add(screen, &SChapterSelection::SetSelectingChapter);
  screen->selectButton = select.face;
  const auto back = kit::BackButton(layer);
  back->onClick.Add(screen, &SChapterSelection::Destroy);
  screen->exitButton = back.face;
  return screen;
}

/// Stands a figure on the globe, so many degrees clockwise from its top.
Ref<RigView> Inhabitant(kit::Parent planet, Rig figure, std::string_view clip, float height, float degrees) {
  constexpr float kFootsteps = 36;
  // A spoke without width, as long as the globe is wide (591) and centred on the planet, so its
  // top end lies on the surface. Turning it carries whatever is pinned there around the globe and
  // tilts it to stand upright on the ground.
  const auto spoke =
      kit::Pin(kit::Group(planet, "Spoke", {.size = {0, 2 * kGlobeShare * kPlanetSize}}), Anchor::Centre);
  // Roll runs anticlockwise, hence the minus sign for degrees counted clockwise.
  spoke->Object().SetRoll(-degrees);
  auto view = AddRigView(spoke, figure, clip, {.size = Vec2(height)});
  // Lifts the figure out of the globe by its height, less 36 so that its feet reach the ground.
  // The hero, 280 tall, gets 36 - 280 = -244, and an alien of 130 gets -94.
  return kit::Pin(view, Anchor::Top, {0, kFootsteps - height});
}

/// The hero on top of the planet, and two of the chapter's aliens creeping up on him.
void Populate(const Ref<Image>& planet, SChapterDataDisplayer& displayer) {
  constexpr float kHeroHeight = 280, kAlienHeight = 130, kAlienDegrees = 24;
  // A first figure to stand there until a chapter is shown; the listener below replaces it. The
  // list of figures must not be empty.
  const Rig figure = AlienFigures().front();
  const auto left = Inhabitant(planet, figure, "walk", kAlienHeight, -kAlienDegrees);
  const auto right = Inhabitant(planet, figure, "walk", kAlienHeight, kAlienDegrees);
  // Mirrored, so that the two aliens face each other with the hero between them.
  right->Object().SetLocalScale({-1, 1, 1});
  Inhabitant(planet, "hero/astronaut_large", "idle", kHeroHeight, 0);

  // The listener outlives this function, so it copies the two view handles. The planet is its
  // owner.
  displayer.onChapterShown.Add(planet, [=](int chapter) {
    constexpr int kMidRunSeconds = 90;
    // The last three digits of a timeline's alien are its figure.
    constexpr int kFiguresPerKind = 1000;
    const SDataFactory& tables = ServiceAccess::DataFactory();
    // Goes from a moment in the run to the chapter's timeline entry, and from there to the alien
    // types of that entry.
    const auto aliensAt = [&](int seconds) {
      return tables.GetAlienTypes(chapter, tables.GetTimelineIndex(chapter, seconds));
    };
    // The entry is dereferenced at once, so each chapter that can be shown needs one among the
    // themes.
    const ThemeAttribute& theme = *EntryFor(ServiceAccess::GameInstance().themeController->themes, chapter);
    const auto show = [&](const Ref<RigView>& view, const std::vector<int>& types) {
      // The last type in the list decides. A type of 2003 leaves 3 as its figure, and the added 1
      // makes it animation 4. With no types at that moment the view keeps the figure it had.
      if (!types.empty()) view->rig.SetRig(theme.GetAnimation(types.back() % kFiguresPerKind + 1));
    };
    // The left alien comes from the start of the run and the right one from 90 seconds in, so the
    // pair can show two kinds.
    show(left, aliensAt(0));
    show(right, aliensAt(kMidRunSeconds));
  });
}

void BuildStage(const HomeScreen& home, const Ref<SMainState>& state) {
  const auto view = kit::Named(kit::Column(home.stage, 0, kFillParent), "ChapterView");
  // Attached to the stage itself, while the widgets it fills live in the column below it.
  const auto displayer = state->chapterDataDisplayer = kit::Attach<SChapterDataDisplayer>(home.stage);

  const auto heading = kit::Column(view, -kit::kTightGap);
  displayer->chapterName = kit::Text(heading, {}, kit::kHuge);
  displayer->chapterTitle = kit::Text(heading, {}, kit::kHeading.In(Tone::Primary));
  // The heading and the planet are handed over as separate objects, so the state can treat them
  // apart.
  state->stateInfo = heading->Object();

  const auto world = kit::Column(view, kit::kGap);
  state->stateImage = world->Object();
  // Smaller than the planet's picture, which sticks out by (860 - 680) / 2 = 90 on either side,
  // though the globe fits inside. The negative bottom margin draws the caption up towards the
  // planet.
  const auto orbit = kit::Group(world, "Orbit", {.size = {680, 740}, .margin = {0, 184, 0, -64}});
  kit::Glow(orbit, 1400);
  displayer->chapterImage = kit::Pin(kit::Icon(orbit, {}, kPlanetSize), Anchor::Centre);
  kit::Bob(displayer->chapterImage, 8);
  Populate(displayer->chapterImage, *displayer);
  const auto caption = kit::AsRow(kit::Shade(world, {.size = {kFit, 88}}));
  kit::Icon(caption, "icons/arrow_left", kit::kTinyIcon);
  displayer->chapterDescription = kit::Text(caption, {}, kit::kStrong, {.margin = {kit::kGap, 0}});
  kit::Icon(caption, "icons/arrow_right", kit::kTinyIcon);
  // The whole column, planet and caption together, works as one button.
  const auto button = kit::Tappable(world, "ChapterButton");
  button->pressedScale = 0.98f;
  button->onClick.Add(state, &SMainState::DisplayChapterSelection);
}

void BuildPassBar(const HomeScreen& home, const Ref<SMainState>& state) {
  const auto card = kit::Card(home.banner, Tone::Panel, kFillParent);
  card->layout = Layout::Row(kit::kGap, Anchor::Centre, {20, 0, 24, kit::kGap});
  kit::Icon(card, "icons/pass", kit::kMediumIcon);
  const auto bar = kit::Bar(card, Tone::Primary);
  state->levelSliderMainScene = bar;
  state->processLevelMainScene = bar.label;
  // The minimum width keeps the bar from changing its length between short level numbers.
  state->levelTextMainScene =
      kit::Text(card, {}, kit::kHeading.In(Tone::Primary), {.minSize = {kit::kSmallIcon, 0}});
  // The card as a whole opens the pass, not a button inside it.
  state->royalPassButton = kit::Tappable(card, "RoyalPassButton");
  state->royalPassButton->onClick.Add(state, &SMainState::DisplayRoyalPassUI);
}

void BuildChallengeSwitch(const HomeScreen& home, const Ref<SMainState>& state) {
  state->challengeDailyButton = kit::Named(
      kit::MenuButton(home.rightOfPlay, "Challenge", "icons/challenge", Tone::Premium), "ChallengeButton");
  state->challengeDailyButton->onClick.Add(state, &SMainState::DisplayChallengeDaily);
  // Stands in the same holder as the challenge button and starts hidden, since the tab opens on
  // the chapters. The state keeps both handles to swap them.
  state->exitChallengeDailyButton = kit::Hidden(kit::Named(
      kit::MenuButton(home.rightOfPlay, "Chapters", "icons/back", Tone::Neutral), "ExitChallengeButton"));
  state->exitChallengeDailyButton->onClick.Add(state, &SMainState::ExitChallengeDaily);
}

}  // namespace

// Attaches the controller to the main tab's page and lets the three builders fill it. The home
// screen must already have its play button, chest button and holders.
Ref<SMainState> BuildMainState(const HomeScreen& home) {
  auto state = kit::Attach<SMainState>(home.TabOf(FunctionType::Main).page);
  // Stored, not called: the selection screen is created when the state needs it.
  state->chapterSelectionUI = BuildChapterSelection;
  state->powerToPlay = home.playButton.price;
  // A holder of its own, so that leaving the challenge does not bring back a button that is still locked.
  const auto chestHolder = kit::Group(home.leftOfPlay, "ChapterChest");
  // Moves the existing button into the holder. The state switches the holder and the lock switches
  // the button, so the chest shows when both are on.
  home.chapterChestButton->Object().SetParent(&chestHolder->Object());
  state->chapterChest = chestHolder->Object();
  BuildStage(home, state);
  BuildPassBar(home, state);
  BuildChallengeSwitch(home, state);
  return state;
}

}  // namespace quarnix
