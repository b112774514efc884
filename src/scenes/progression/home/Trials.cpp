/*
 * Builds the trial page of the home screen, with its chapter blocks, level buttons and start
 * popup. BuildTrialPage attaches the page's state and gives it functions for a chapter and for the
 * gap, so no chapter is built here. A chapter block in turn holds three level buttons and the
 * function that builds the popup. Texts, icons and marks are created empty or hidden and handed to
 * the components.
 */
#include "scenes/progression/home/Trials.h"

#include "data/icons/IconManager.h"
#include "progression/trial/STrialPopup.h"
#include "progression/trial/STrialState.h"
#include "scenes/kit/Kit.h"
#include "scenes/ui/HomeScreen.h"
#include "scenes/ui/Rewards.h"

namespace quarnix {
namespace {

using kit::Tone;

// Indexed by level minus one: level 1 is Neutral, level 2 Premium and level 3 Danger.
constexpr Tone kLevelTones[TrialChapter::kLevels] = {Tone::Neutral, Tone::Premium, Tone::Danger};
// The popup makes this many hidden lines up front, so it is the most conditions that its list of
// descriptions can hold.
constexpr int kMostConditions = 5;

Ref<STrialPopup> BuildTrialPopup(Scene& scene) {
  auto [popup, body] = kit::Popup<STrialPopup>(scene, "Trial", {.tone = Tone::Danger});
  popup->chapterText = kit::TitleOf(*popup);
  popup->modeText = kit::Amount(body, "icons/tab_trial", {}, kit::kTitle).label;
  const auto conditions = kit::Well(body);
  for (int i = 0; i < kMostConditions; ++i)
    popup->descriptions.push_back(kit::Hidden(kit::Paragraph(conditions, {}, kit::kBody.Left())));

  // The heading and the tiles share one hidden column, so showing that column reveals both.
  const auto section = kit::Hidden(kit::Column(body, 0, kit::kWide));
  kit::Section(section, "First win");
  popup->rewardSection = section->Object();
  popup->rewardContainer = kit::Row(section, -kit::kWideGap)->Object();
  popup->collectibleItemPrefab = [](Scene& into) { return BuildShrunkRewardTile(into, kit::kLargeTile); };

  kit::Named(kit::Button(body, "Start", Tone::Primary, kit::ButtonSize::Large), "StartTrial")
      ->onClick.Add(popup, &STrialPopup::StartTrial);
  kit::Text(body, "Trials cost no energy.", kit::kCaption);
  return popup;
}

// Levels count from 1; a level of 0 would read before the start of the tones.
Ref<STrialDisplayer> BuildTrialButton(kit::Parent row, int level) {
  const std::string_view mode = STrialPopup::GetChapterMode(level);
  const auto card = kit::Named(kit::Card(row, kLevelTones[level - 1]), fmt::format("Trial{}", mode));
  card->layout = Layout::Column(-kit::kGap, Anchor::Centre, {0, 0, 0, 36});
  auto button = kit::Attach<STrialDisplayer>(card);
  button->onClick.Add(button, PlayClickSound);
  button->chapterIcon = kit::Icon(card, {}, 240);
  kit::Amount(card, "icons/skull", mode);

  // The veil covers the whole card, and the bottom padding lifts the lock and its text.
  const auto veil = kit::Pin(kit::Shade(card, kFillParent), Anchor::Centre);
  veil->layout.padding.bottom = 72;
  kit::Icon(veil, "icons/lock", 80);
  kit::Paragraph(veil, "Win the trial before", kit::kSmall);
  // This is the whole veil with its shade and lock, not just the sentence.
  button->instructionText = veil;
  button->wonMark = kit::Pin(kit::Icon(card, "icons/check", 80), Anchor::TopRight, kit::kTightGap);
  button->newestMark = kit::Highlight(card);
  // The chip is a child of the highlight, so it shows and hides with it.
  kit::Pin(kit::Chip(button->newestMark, "Reward", Tone::Primary), Anchor::TopRight, 20);
  return button;
}

Ref<STrialChapter> BuildTrialChapter(Scene& scene) {
  const auto block = kit::Named(kit::Column(scene, kit::kGap, kit::kWide), "TrialChapter");
  auto chapter = kit::Attach<STrialChapter>(block);
  chapter->txtChapter = kit::Section(block, {});
  chapter->trialPopupPrefab = BuildTrialPopup;
  const auto row = kit::Row(block, kit::kGap, kit::kWide);
  constexpr std::array kActions{&STrialChapter::BtnLevel1, &STrialChapter::BtnLevel2,
                                &STrialChapter::BtnLevel3};
  // Place 0 builds level 1 and gets BtnLevel1, so the actions must stay in level order. The click
  // sound was already added inside BuildTrialButton.
  for (size_t place = 0; place < kActions.size(); ++place) {
    chapter->trialDisplayers[place] = BuildTrialButton(row, int(place) + 1);
    chapter->trialDisplayers[place]->onClick.Add(chapter, kActions[place]);
  }
  return chapter;
}

}  // namespace

void BuildTrialPage(const HomeScreen& home, const IconManager& icons) {
  const auto page = home.TabOf(FunctionType::Trial).page;
  const auto state = kit::Attach<STrialState>(page);
  page->layout = Layout::Column(0, Anchor::Top, {kit::kGap, kit::kWideGap, kit::kGap, 0});
  kit::Ribbon(page, "Trials", Tone::Danger);
  state->chapterContainer = kit::Named(kit::ScrollList(page), "TrialList");
  state->chapterPrefab = BuildTrialChapter;
  state->gap = [](Scene& scene) { return kit::Group(scene, "Gap", kit::Square(kit::kSmallIcon)); };
  state->chapterIcon = icons.chapterIcons;
}

}  // namespace quarnix
