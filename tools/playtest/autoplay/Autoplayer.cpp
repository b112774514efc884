/*
 * Plays a running battle in turns of nine frames and measures how it goes. In each turn Play
 * steers through Drive while game time runs, or taps through AnswerPopup while it stands still,
 * then lets the frames pass and has UpdateReport read the game's state. The report, the lean and
 * the eyes' memory carry over from one Play to the next, which PlayToTheEnd builds on. The
 * constructor needs a battle to be there already.
 */
#include "playtest/autoplay/Autoplayer.h"

#include <fmt/ranges.h>

#include "battle/arena/ThemeController.h"
#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "battle/states/GameWinState.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/CardChoice.h"
#include "playtest/autoplay/Steering.h"
#include "progression/chapters/SMainState.h"
#include "skills/level_up/SSkillInfoDisplayer.h"

namespace quarnix {
namespace {

/// It takes one decision to notice a thing and one to move the thumb, which is about a person's reaction
/// time.
constexpr int kFramesPerDecision = 9;
constexpr float kSecondsPerDecision = kFramesPerDecision / 60.0f;
/// Like a person, it misjudges places by up to this distance, and now and then it keeps its course for a few
/// decisions without looking.
constexpr float kMisjudgement = 0.5f, kLapseChance = 0.15f;
constexpr int kLongestLapse = 4;
constexpr double kLongestRun = 40 * 60, kLongestPause = 60;
/// What it taps when no skill card is on offer, the most wanted first.
constexpr std::string_view kAnswers[] = {"HealthCard", "BonusFree",      "NoThanks",
                                         "OpenChest",  "CollectRewards", "Close"};

// A skill card beats the listed answers: it earns at least 30 on top of their number, 6, so 36 or
// more. HealthCard scores 6, Close 1, and a button with any other name 0, which AnswerPopup does
// not tap.
int AppealOf(const Tappable& button) {
  if (const auto* card = button.object->Get<SSkillInfoDisplayer>()) {
    if (button.object->Name().starts_with("SkillCard"))
      return int(std::size(kAnswers)) + AppealOfCard(card->CurrentSkillType());
  }
  return int(std::end(kAnswers) - std::ranges::find(kAnswers, button.object->Name()));
}

SceneObject& RunState(std::string_view name) {
  const auto* battle = CurrentScene().Find<GamePlayState>();
  if (!battle) Fatal("there is no battle to play");
  return *battle->Object().Parent()->FindChild(name);
}

}  // namespace

std::string RunReport::ToJson() const {
  // The order must match Result, whose value is the index.
  constexpr std::string_view kResults[] = {"playing", "win", "lose", "stuck"};
  return fmt::format(
      R"({{"result":"{}","seconds":{:.0f},"level":{},"kills":{},"bosses":{},"evolutions":{},"firstLevelUpSeconds":{},)"
      R"("bossSeconds":[{:.0f}],"healthByMinute":[{}],"largestHorde":{}}})",
      kResults[int(result)], seconds, level, kills, bosses, evolutions,
      firstLevelUpSeconds ? fmt::format("{:.1f}", *firstLevelUpSeconds) : "null", fmt::join(bossSeconds, ","),
      fmt::join(healthByMinute, ","), largestHorde);
}

// The report's seconds count from here, not from the start of the battle. One draw from
// RulesRandom seeds whims_, and later whims leave that generator alone.
Autoplayer::Autoplayer(Playtest& game, bool idle)
    : game_(game),
      idle_(idle),
      whims_(std::uint64_t(RulesRandom().Range(0, std::numeric_limits<int>::max()))),
      winState_(RunState("GameWinState")),
      loseState_(RunState("GameLoseState")),
      startTime_(GetTime().Now()) {}

RunReport Autoplayer::Play(double seconds) {
  const double end = game_.clock.MonotonicSeconds() + seconds;
  while (report_.result == RunReport::Result::Playing && game_.clock.MonotonicSeconds() < end) {
    GetTime().Scale() > 0 ? Drive() : AnswerPopup();
    game_.Frames(kFramesPerDecision);
    // Somebody else's tap has left the battle.
    if (!winState_) break;
    UpdateReport();
  }
  // lean_ is kept, so a further Play takes the stick up again where this one let go.
  game_.ReleaseStick();
  return report_;
}

RunReport Autoplayer::PlayToTheEnd() {
  while (report_.result == RunReport::Result::Playing) {
    const double before = report_.seconds;
    Play(kLongestPause);
    // Game time that has not moved in a slice of 60 seconds means that no tap helped; a run that
    // does move is given up after 2400. A win or a loss in the same slice stands.
    const bool isStuck = report_.seconds == before || report_.seconds > kLongestRun;
    if (report_.result == RunReport::Result::Playing && isStuck) report_.result = RunReport::Result::Stuck;
  }
  return report_;
}

void Autoplayer::Drive() {
  // Looks even when idle or in a lapse, because speeds come from successive looks and UpdateReport
  // asks the eyes about the boss.
  Sight sight = eyes_.Look();
  if (idle_) return;
  // The thumb does now what was decided at the last look, and the next move starts where that one ends.
  game_.HoldStick(lean_);
  if (lapseLeft_ > 0) {
    --lapseLeft_;
    return;
  }
  // The stick now holds lean_ for 0.15 seconds, so the next move is planned from where that leads:
  // at speed 4 and full lean, 0.6 further on.
  sight.hero += lean_ * (sight.heroSpeed * kSecondsPerDecision);
  for (Sight::Threat& threat : sight.threats)
    threat.position += threat.velocity * kSecondsPerDecision + whims_.InsideUnitCircle() * kMisjudgement;
  lean_ = Steer(sight, lean_);
  // A lapse of 2 keeps the new lean for three turns, 0.45 seconds in place of 0.15.
  if (whims_.Chance(kLapseChance)) lapseLeft_ = whims_.Range(1, kLongestLapse + 1);
}

void Autoplayer::AnswerPopup() {
  game_.ReleaseStick();
  const std::vector<Tappable> buttons = Tappables();
  const auto best = std::ranges::max_element(buttons, {}, AppealOf);
  if (best != buttons.end() && AppealOf(*best) > 0) {
    game_.TapAt(best->point);
  } else {
    // The run is waiting for its first touch.
    game_.HoldStick(Vec2(0));
  }
}

void Autoplayer::UpdateReport() {
  const GameStateData& run = *ServiceAccess::DataController().GetGameStateData();
  const SGameInstance& root = ServiceAccess::GameInstance();
  const PlayerProperties& hero = root.player->playerProperties;
  const double before = std::exchange(report_.seconds, GetTime().Now() - startTime_);
  if (eyes_.IsBossInPlay()) {
    // report_.bosses is still the count from the previous turn, so the turn in which a boss falls
    // is added to its own fight. With one boss beaten the list has two entries and the last one
    // gets the time.
    report_.bossSeconds.resize(std::size_t(report_.bosses) + 1);
    report_.bossSeconds.back() += report_.seconds - before;
  }
  // At second 130 there are three entries, and the last is the lowest so far in the third minute.
  // It can only fall: 30 of 80 health makes it 37, and a later 50 of 80 leaves it there.
  report_.healthByMinute.resize(std::size_t(run.currentTotalSeconds / 60) + 1, 100);
  int& lowest = report_.healthByMinute.back();
  lowest = std::clamp(int(100 * hero.health / hero.maxHealth), 0, lowest);
  report_.largestHorde = std::max(report_.largestHorde, root.numberOfActiveAliens);
  report_.level = hero.level;
  report_.kills = run.totalDefeatedAliens;
  report_.bosses = run.totalDefeatedBosses;
  // One level above the maximum marks an evolved skill.
  report_.evolutions = int(std::ranges::count(run.skillDatas, kMaxSkillLevel + 1, &SkillData::level));
  if (report_.level > 1 && !report_.firstLevelUpSeconds) report_.firstLevelUpSeconds = report_.seconds;
  if (winState_->IsActive()) report_.result = RunReport::Result::Win;
  if (loseState_->IsActive()) report_.result = RunReport::Result::Lose;
}

void EnterChapter(Playtest& game, int chapter) {
  if (!game.IsRunning()) {
    game.PatchSave(R"({"firstTimeOpen":true})");
    game.LaunchIntoMain();
    game.Frames(2);
  }
  if (chapter == ThemeController::kChallengeChapter) {
    CurrentScene().Find<SMainState>()->DisplayChallengeDaily();
    game.Frames(2);
  } else {
    // Only raised: asking for chapter 3 when 5 is unlocked changes nothing.
    int& unlocked = ServiceAccess::DataController().GetGameData().lastestUnlockedChapter;
    unlocked = std::max(unlocked, chapter);
    // Set before the event, which does not carry the chapter itself.
    ServiceAccess::GameInstance().themeController->selectingChapter = chapter;
    ServiceAccess::Events().OnSelectingChapterChange();
  }
  ServiceAccess::GetMessageManager().SendMessage({YuxoMessageType::OnPlayButtonClicked});
  game.Frames(2);
}

}  // namespace quarnix
