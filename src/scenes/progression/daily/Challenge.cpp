/*
 * Builds the home screen's daily challenge panel and wires it to ChallengeDailyScroll, which is
 * attached to the panel itself. Under a ribbon come a difficulty selector, four cards and three
 * boss chests. Many icons and texts are created empty and stored in the fields of the components,
 * so that they can be filled in later without searching the tree.
 */
#include "progression/challenge/ChallengeDailyScroll.h"
#include "progression/challenge/SDailyChallenge.h"
#include "scenes/progression/daily/Daily.h"
#include "scenes/ui/Rewards.h"

namespace quarnix {
namespace {

using kit::Tone;

/// It fits between the home screen's columns of buttons.
constexpr float kPanelWidth = 688;
constexpr float kCardHeight = 116;
// One chest is built for each entry, and the word goes into its tooltip.
constexpr const char* kBossOrdinals[] = {"first", "second", "last"};

std::map<TypeChallenge, Picture> CardPictures() {
  using enum TypeChallenge;
  return {{BUFF_DAMAGE, "challenge/damage_up"},
          {NEFF_HEALTH_ALIEN, "challenge/alien_health_down"},
          {BUFF_RECOVERY, "challenge/recovery_up"},
          {BUFF_SPEED_UP, "challenge/speed_up"},
          {BUFF_EXP, "challenge/exp_up"},
          {BUFF_WEAPON, "challenge/weapon_up"},
          {BUFF_SKILL_LEVEL_UP, "challenge/skill_level_up"},
          {BUFF_HEALTH_ALIEN, "challenge/alien_health_up"},
          {NEFF_RECOVERY, "challenge/recovery_down"},
          {NEFF_SPEED_DOWN, "challenge/speed_down"},
          {NEFF_EXP, "challenge/exp_down"},
          {NEFF_WEAPON, "challenge/weapon_down"},
          {NEFF_SKILL_LEVEL_UP, "challenge/skill_level_down"},
          {BUFF_SEED_UP_ALIEN, "challenge/alien_speed_up"},
          {NO_CHEST_WITH_BOSS, "challenge/no_boss_chest"}};
}

void BuildSelector(kit::Parent panel, const Ref<ChallengeDailyScroll>& screen) {
  const auto strip = kit::Group(panel, "Difficulty", {.size = {kFill, 136}});
  const auto chosen = kit::Row(strip, kit::kTightGap);
  screen->difficultImage = kit::Icon(chosen, {}, 128);
  // The negative gap draws the two lines of text closer together.
  const auto words = kit::Column(chosen, -kit::kTightGap, {.size = {264, kFit}});
  screen->selectedItemInfo = kit::Text(words, {}, kit::kHeading);
  screen->difficultHint = kit::Text(words, {}, kit::kSmall.In(Tone::Primary));
  // Hints and sprites both run from easy to hard, so a change to one list needs the same change in
  // the other.
  screen->difficultHints = {"One handicap", "Two handicaps", "Three handicaps"};
  screen->lockImage = kit::Pin(kit::Icon(strip, "icons/lock"), Anchor::Right, {kit::kGap, 0});
  screen->difficultSprites = {"challenge/easy", "challenge/normal", "challenge/hard"};
  screen->prevCellButton = kit::Pin(kit::IconButton(strip, "Easier", "icons/arrow_left"), Anchor::Left);
  screen->nextCellButton = kit::Pin(kit::IconButton(strip, "Harder", "icons/arrow_right"), Anchor::Right);
  screen->prevCellButton->onClick.Add(screen, &ChallengeDailyScroll::PreProcess);
  screen->nextCellButton->onClick.Add(screen, &ChallengeDailyScroll::NextProcess);
}

/// The card lies on a socket, which says from which difficulty on it is dealt.
Ref<Challenge> BuildCard(kit::Parent list, Tone tone, std::string_view dealtFrom = {}) {
  const auto place = kit::Group(list, "Card", {.size = {kFill, kCardHeight}});
  // Laid down before the plate, which fills the same place and covers these words while it shows.
  if (!dealtFrom.empty()) kit::Text(kit::AsRow(kit::Well(place, kFillParent)), dealtFrom, kit::kCaption);
  const auto plate = kit::Well(place, tone, kFillParent);
  // Replaces the column that Well set, so that picture and text stand side by side from the left.
  plate->layout = Layout::Row(kit::kGap, Anchor::Left, {kit::kGap, 0});
  auto card = kit::Attach<Challenge>(plate);
  // The map is built anew for each card, so no card shares it with another.
  card->avatars = CardPictures();
  card->avatar = kit::Icon(plate, {}, 96);
  card->description = kit::Paragraph(plate, {}, kit::kSmall.Left());
  return card;
}

void BuildBossChest(kit::Parent row, ChallengeDailyScroll& screen, std::string_view ordinal) {
  const auto column = kit::Well(row);
  column->layout = Layout::Column(-kit::kGap, Anchor::Centre, {0, kit::kTightGap});
  // The size of the list before the push numbers the chests, from BossChest1 up.
  const auto place =
      kit::Group(column, fmt::format("BossChest{}", screen.process.size() + 1), kit::Square(136));
  const auto marker = kit::Attach<Process>(place);
  // The closed and the open chest fill the same place, and the closed one shows at first.
  marker->chestLock = kit::Art(place, "props/chapter_chest", kFillParent)->Object();
  marker->chestUnlock = kit::Hidden(kit::Art(place, "props/chapter_chest_open", kFillParent))->Object();
  marker->done = kit::Hidden(kit::Pin(kit::Icon(place, "icons/check"), Anchor::BottomRight, -kit::kTightGap));
  const auto tooltip = kit::Tooltip(place);
  kit::Paragraph(tooltip, fmt::format("Defeat the {} boss to win this chest, once a day.", ordinal));
  marker->tooltip = tooltip->Object();
  const auto pointer = kit::Attach<PointerEvents>(place);
  // The tooltip is bound to press and release rather than to a click, so it can stay for as long
  // as the chest is held.
  pointer->onDown.Add(marker, &Process::DisplayTooltip);
  pointer->onUp.Add(marker, &Process::UndisplayTooltip);
  // The marker and the rewards row are pushed in the same call, so one index finds both.
  screen.process.push_back(marker);
  // A gap of -44 makes neighbours overlap: tiles 136 wide start 92 apart.
  screen.rewards.push_back(kit::Row(column, -44, {.size = {kFit, 136}})->Object());
}

}  // namespace

Ref<SceneObject> BuildChallengePanel(kit::Parent stage) {
  const auto panel = kit::Panel(stage, {.size = {kPanelWidth, kFit}, .margin = {0, kit::kWideGap, 0, 0}});
  // The ribbon reaches 148 - 64 = 84 into the panel, so the top padding of 88 keeps the selector 4
  // below it.
  panel->layout = Layout::Column(kit::kGap, Anchor::Top, {kit::kWideGap, 88, kit::kWideGap, 48});
  const auto screen = kit::Attach<ChallengeDailyScroll>(kit::Hidden(kit::Named(panel, "ChallengePanel")));
  kit::Pin(kit::Ribbon(panel, "Challenge", Tone::Premium), Anchor::Top, {0, -64});
  BuildSelector(panel, screen);

  const auto cards = kit::Column(panel, kit::kTightGap, kit::kWide);
  // Braces evaluate from left to right, so the cards stack in this order: one Confirm card, then
  // three Danger cards, which match the one, two and three handicaps of the selector.
  screen->buttonBuffAndChallenge = {BuildCard(cards, Tone::Confirm), BuildCard(cards, Tone::Danger),
                                    BuildCard(cards, Tone::Danger, "One more on Normal, for better chests"),
                                    BuildCard(cards, Tone::Danger, "One more on Hard, for the best chests")};

  const auto chests = kit::Row(panel, kit::kTightGap, kit::kWide);
  for (const char* ordinal : kBossOrdinals) BuildBossChest(chests, *screen, ordinal);
  // The size of 136 matches the height of the reward rows under the chests.
  screen->itemPrefab = [](Scene& scene) { return BuildShrunkRewardTile(scene, 136); };
  return panel->Object();
}

}  // namespace quarnix
