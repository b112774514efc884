/*
 * Builds the screens for a won and a lost battle from one shared frame. FrameResult lays out the
 * heading, chapter name, counts and rewards, and returns them in order of appearance together with
 * an empty band for buttons. WithAdOffer and WithOneButton put their buttons into that band and
 * return the summary with those buttons added at the end. The finished lists are stored on the
 * screen.
 */
#include "scenes/battle/run/ResultTemplates.h"

#include "battle/screens/ResultScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/Rewards.h"
#include "ui/reward/SCollectibleAppearance.h"

namespace quarnix {
namespace {

using kit::ButtonSize;
using kit::Tone;
using Appearances = SGameWinUI::Appearances;

struct Mood {
  // Only a view of the text, so the characters must outlive the Mood. The literals passed in below
  // do.
  std::string_view title;
  Tone tone;
  Picture emblem;
};

/// The widgets of a result screen, in the order in which they pop in.
struct ResultParts {
  Appearances summary;
  Ref<Widget> buttons;
};

/// A band of fixed height, so that nothing shifts as its content pops in.
Ref<Widget> Band(kit::Parent column, float height) {
  return kit::Group(column, "Band", {.size = {kFill, height}});
}

template <class Count>
Ref<SAnimAppearance> AddCount(kit::Parent parent, std::string_view caption, Picture icon) {
  // The outer group holds the place in the row, so the neighbours stay put while the card inside
  // it appears.
  const auto card = kit::AsRow(kit::Card(kit::Group(parent, "Place"), Tone::Panel, kFillParent));
  const auto count = kit::Attach<Count>(card);
  kit::Icon(card, icon, kit::kMediumIcon);
  const auto words = kit::Column(card, 0, {.size = {256, kFit}});
  kit::Text(words, caption, kit::kCaption);
  // Count needs a `text` member. The figure stays empty until something writes to it.
  count->text = kit::Text(words, {}, kit::kTitle);
  return count;
}

Ref<SAnimAppearance> AddRewards(SGameWinUI& screen, kit::Parent parent) {
  const auto panel = kit::Panel(parent, kFillParent);
  kit::Section(panel, "Rewards");
  auto& list = kit::ScrollList(kit::Well(panel, kFillParent))->Content();
  screen.rewardContainer = BuildRewardStrip(list, 152);
  // A small haul lies in the middle of the well.
  Widget& tiles = *screen.rewardContainer->itemContainer;
  // The minimum height leaves room to centre a few tiles. A larger haul grows past 320 and
  // scrolls.
  tiles.SetBox({.size = {kFill, kFit}, .minSize = {0, 320}});
  tiles.layout.align = Anchor::Centre;
  return kit::Attach<SAnimAppearance>(panel);
}

ResultParts FrameResult(const Ref<SGameWinUI>& screen, const Mood& mood) {
  kit::Dim(screen)->SetColor(kit::kDeepDim);
  const auto column = kit::Column(screen, kit::kGap, {.size = {952, kFit}});

  const auto heading = kit::Column(Band(column, 460), 0);
  kit::Showcase(heading, mood.emblem, 280, mood.tone);
  kit::Ribbon(heading, mood.title, mood.tone);

  const auto name = kit::Text(Band(column, 96), {}, kit::kTitle);
  const auto chapter = kit::Attach<SChapterDisplayAppearance>(name);
  // The component sits on the very text that it displays the chapter in.
  chapter->chapterText = name;

  const auto counts = kit::Row(column, kit::kGap, {.size = {kFill, 176}});
  const auto time = AddCount<SSurvivalTimeAppearance>(counts, "Survived", "icons/clock");
  const auto kills = AddCount<SKillCountAppearance>(counts, "Aliens defeated", "icons/skull");
  const auto place = Band(column, 568);
  screen->rewardPlace = place->Object();
  // AddRewards sets screen->rewardContainer, which the list below reads, so it has to run first.
  const auto rewards = AddRewards(*screen, place);
  // The rewards panel comes before the strip inside it, so the frame is there when its content
  // appears. The button band is made last and therefore ends up at the bottom of the column.
  return {{kit::Attach<SAnimAppearance>(heading), chapter, time, kills, rewards, screen->rewardContainer},
          Band(column, 320)};
}

/// The summary, then the ad that triples the coins, then the plain way out.
Appearances WithAdOffer(const Ref<SGameWinUI>& screen, const ResultParts& parts) {
  screen->adsButton =
      kit::Pin(kit::Named(kit::AdButton(parts.buttons, "Triple coins", ButtonSize::Large), "TripleCoins"),
               Anchor::Top, {0, 16});
  screen->adsButton->onClick.Add(screen, &SGameWinUI::WatchAdsAndGetExtraRewards);
  screen->noThank = kit::Pin(kit::Button(parts.buttons, "Return", Tone::Neutral), Anchor::Bottom);
  screen->noThank->onClick.Add(screen, &SGameWinUI::ReturnToMain);

  // Works on a copy, so the same parts can serve for another set of buttons, as they do in
  // BuildLoseScreen.
  Appearances all = parts.summary;
  all.push_back(kit::Attach<SAnimAppearance>(screen->adsButton));
  all.push_back(kit::Attach<SAnimAppearance>(screen->noThank));
  return all;
}

/// The summary, then one button that leaves.
Appearances WithOneButton(const Ref<SGameWinUI>& screen, const ResultParts& parts, std::string_view text) {
  const auto button =
      kit::Named(kit::Button(parts.buttons, text, Tone::Primary, ButtonSize::Large), "Return");
  button->onClick.Add(screen, &SGameWinUI::ReturnToMain);
  Appearances all = parts.summary;
  all.push_back(kit::Attach<SAnimAppearance>(button));
  return all;
}

}  // namespace

Ref<SGameWinUI> BuildWinScreen(Scene& scene) {
  const auto screen = kit::Attach<SGameWinUI>(kit::Layer(scene, "WinScreen"));
  screen->appearedObjects =
      WithAdOffer(screen, FrameResult(screen, {"Victory!", Tone::Primary, "icons/trophy"}));
  screen->gameStateAudios = {AudioClip("jingle_win_1"), AudioClip("jingle_win_2")};
  return screen;
}

Ref<SGameWinUI> BuildLoseScreen(Scene& scene) {
  const auto screen = kit::Attach<SGameLoseUI>(kit::Layer(scene, "LoseScreen"));
  // The frame is built once and kept in a variable, because three sets of buttons are added to it.
  const ResultParts parts = FrameResult(screen, {"Defeated", Tone::Danger, "icons/skull"});
  screen->appearedObjects = WithAdOffer(screen, parts);
  // All three sets share one band, so the lists are alternatives, not stages. Each starts with the
  // same six summary entries; the ad offer adds two and makes eight, and the single buttons make
  // seven each.
  screen->appearedObjectsWithClaim = WithOneButton(screen, parts, "Claim");
  screen->appearedObjectsWithGoHome = WithOneButton(screen, parts, "Go home");
  screen->gameStateAudios = {AudioClip("jingle_lose_1"), AudioClip("jingle_lose_2")};
  return screen;
}

}  // namespace quarnix
