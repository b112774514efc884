/*
 * Plays the game at random from one seed. LetMonkeyPlay makes the report, and a Monkey fills it in
 * while it prepares a save, launches the game and repeats rounds of looking, moving and checking
 * until the time is up. Looking comes first in a round because the tapping moves choose from the
 * buttons it found. One random source feeds the save, the monkey's temper and its moves, so a draw
 * added anywhere changes what a given seed plays from there on. An exception ends the play and
 * becomes the report's fault.
 */
#include "playtest/monkey/Monkey.h"

#include <map>
#include <set>

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/math/Random.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"
#include "playtest/monkey/Inspector.h"
#include "playtest/monkey/Watchdog.h"
#include "playtest/monkey/WayOut.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

constexpr int kStepsPerDrawing = 50;

/// The popup or the page on which the object lies.
const std::string& ScreenOf(const SceneObject& object) {
  // An object without a parent counts as its own screen, which ends the climb before a null parent
  // could be followed.
  const bool isScreen = !object.Parent() || object.Get<SPopupMenu>() || object.Get<State>();
  return isScreen ? object.Name() : ScreenOf(*object.Parent());
}

class Monkey {
 public:
  Monkey(Playtest& game, MonkeyReport& report) : game_(game), report_(report), random_(report.seed) {}

  void Play(double minutes) {
    // The save and the cheat setting must be in place before the launch.
    PrepareSave(game_, report_.start, random_);
    // The cheat menu is a short cut to won runs and full purses.
    if (random_.Chance(0.25f)) game_.settings.cheatMenuDeviceIds = {game_.device.id};
    game_.Launch();
    while (game_.clock.MonotonicSeconds() < minutes * 60) {
      // Nothing feeds the watchdog after the loop, so finding the way out, the last check and the
      // quitting share one allowance.
      watchdog_.Feed();
      Look();
      (this->*PickMove())();
      inspector_.Check();
      ++report_.steps;
    }
    FindWayOut(game_, random_, IsAtHome);
    inspector_.Check();
    game_.Quit();
  }

 private:
  using Move = void (Monkey::*)();

  // The columns hold weights, not percentages. The menu column adds up to 168, so a plain tap
  // takes 100 of 168 moves, about 60%. A zero rules a move out in that situation, and Bleed relies
  // on it, since it reaches for a player.
  Move PickMove() {
    struct Odds {
      Move move;
      float inMenus, inFight, fighterInFight;
    };
    // clang-format off
    constexpr Odds kOdds[] = {
        {&Monkey::TapButton,          100,  4,  2},
        {&Monkey::TapTwice,            15,  1,  1},
        {&Monkey::TapTwoAtOnce,        10,  1,  1},
        {&Monkey::TapTwiceInOneFrame,   6,  2,  2},
        {&Monkey::TapAnywhere,          8,  2,  1},
        {&Monkey::TapWithTwoFingers,    1,  2,  1},
        {&Monkey::Drag,                 6,  2,  1},
        {&Monkey::Scroll,              10,  0,  0},
        {&Monkey::Type,                 1,  0,  0},
        {&Monkey::Linger,               2,  2, 25},
        {&Monkey::PushStick,            0,  8, 25},
        {&Monkey::Fight,                0, 25, 50},
        {&Monkey::Bleed,                0,  4,  6},
        {&Monkey::StepAway,             2,  2,  3},
        {&Monkey::Restart,              1,  1,  1},
        {&Monkey::MoveClock,            2,  1,  1},
        {&Monkey::ChangeAdMood,         1,  1,  1},
        {&Monkey::ChangeDisk,           1,  1,  1},
        {&Monkey::LookForWayOut,        2,  0,  0}};
    // clang-format on
    const auto odds = !IsFighting() ? &Odds::inMenus : isFighter_ ? &Odds::fighterInFight : &Odds::inFight;
    return PickWeighted(kOdds, odds).move;
  }

  // Draws a number below the total and subtracts weights until it turns negative. With weights
  // 100, 15 and 10, a draw of 105 leaves 5 after the first entry and -10 after the second, which
  // is picked. An entry of weight zero cannot turn it negative. The result refers into the list,
  // which must outlive it.
  template <class List, class Weight>
  const std::ranges::range_value_t<List>& PickWeighted(const List& list, Weight weightOf) {
    float total = 0;
    for (const auto& entry : list) total += std::invoke(weightOf, entry);
    float left = random_.Value() * total;
    for (const auto& entry : list) {
      if ((left -= std::invoke(weightOf, entry)) < 0) return entry;
    }
    // Reached when no weight brought the number below zero, as when all are zero or rounding
    // leaves a rest. The list must not be empty.
    return *std::begin(list);
  }

  void Look() {
    // The moves pick from this list before they send any input, because a tap may remove the
    // objects it points to.
    buttons_ = Tappables();
    for (const Tappable& button : buttons_) screens_.insert(ScreenOf(*button.object));
    const bool isNew = std::exchange(report_.screensSeen, int(screens_.size())) != report_.screensSeen;
    if (draws_ && (isNew || report_.steps % kStepsPerDrawing == 0)) GetGraphics().BuildDrawList();
  }

  template <class... Args>
  void Note(fmt::format_string<Args...> format, Args&&... args) {
    Log("Monkey at {:.2f} s: {}", game_.clock.MonotonicSeconds(),
        fmt::format(format, std::forward<Args>(args)...));
  }

  Vec2 AnyPoint() {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and would otherwise decide which draw becomes x.
    const float x = random_.Value();
    return game_.display.Size() * Vec2(x, random_.Value());
  }

  // A fighter is 64 times as likely to take a button that leads into a run as one that leads out
  // of it: 8 against 1/8.
  float LikingFor(const Tappable& button) const {
    constexpr float kEagerness = 8;
    const std::string& name = button.object->Name();
    if (!isFighter_) return 1;
    if (name == "PlayButton" || name == "StartTrial" || name == "Resume") return kEagerness;
    return name == "HomeButton" || name == "Leave" ? 1 / kEagerness : 1;
  }

  /// What it has seldom tapped is the likelier, and a list of like buttons counts as one.
  Vec2 PickButton() {
    // Without buttons the tap goes anywhere, and is neither noted nor counted.
    if (buttons_.empty()) return AnyPoint();
    const auto nameOf = [](const Tappable& button) {
      return ScreenOf(*button.object) + '/' + button.object->Name();
    };
    // Four buttons of one name on one screen weigh a quarter each, together as much as a single
    // one. Once that name has been tapped, each falls to an eighth, since the twins share their
    // count.
    std::map<std::string, int> twins;
    for (const Tappable& button : buttons_) ++twins[nameOf(button)];
    const Tappable& picked = PickWeighted(buttons_, [&](const Tappable& button) {
      const std::string name = nameOf(button);
      return LikingFor(button) / float((1 + taps_[name]) * twins[name]);
    });
    ++taps_[nameOf(picked)];
    Note("tap {} {}", nameOf(picked), picked.text);
    return picked.point;
  }

  /// Often too short for an animation to end.
  void Pause() { game_.Frames(random_.Range(0, random_.Chance(0.5f) ? 12 : 45)); }

  void TapButton() {
    game_.TapAt(PickButton());
    Pause();
  }

  void TapTwice() {
    const Vec2 point = PickButton();
    game_.TapAt(point);
    game_.Frames(random_.Range(0, 8));
    Note("and again");
    // The same point, not the same button: the first tap may have brought up something else there
    // by now.
    game_.TapAt(point);
    Pause();
  }

  /// Both lift within one frame, with one finger or with two.
  void TapTwoAtOnce() {
    using enum PointerInput::Phase;
    Note("two at once");
    const Vec2 first = PickButton(), second = random_.Chance(0.3f) ? first : PickButton();
    // One finger queues down, up, down, up, and the frame after the branches takes them all. Two
    // fingers need separate ids, and a frame after each phase, so that both press in one frame and
    // both lift in the next.
    if (random_.Chance(0.5f)) {
      for (const Vec2 point : {first, second}) {
        for (const auto phase : {Down, Up}) game_.input.Push(PointerInput{phase, 0, point});
      }
    } else {
      for (const auto phase : {Down, Up}) {
        game_.input.Push(PointerInput{phase, 0, first});
        game_.input.Push(PointerInput{phase, 1, second});
        game_.Frame();
      }
    }
    game_.Frame();
    Pause();
  }

  /// Faster than the game can answer the first: both taps land in the same frame.
  void TapTwiceInOneFrame() {
    const Vec2 point = PickButton();
    Note("twice in one frame");
    game_.TapInNextFrame({point, point});
    Pause();
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note("tap at {:.0f} {:.0f}", point.x, point.y);
    game_.TapAt(point);
    Pause();
  }

  void TapWithTwoFingers() {
    Note("two fingers");
    game_.TapWithTwoFingers();
  }

  void Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Note("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    game_.DragFrom(from, to - from);
  }

  void Scroll() {
    const Vec2 size = game_.display.Size();
    // The sign gives the direction: 2 makes two drags by -0.45 of the height, -1 makes one by
    // +0.45, and 0 makes none.
    const int swipes = random_.Range(-1, 4);
    Note("scroll by {} swipes", swipes);
    for (int i = 0; i < std::abs(swipes); ++i)
      game_.DragFrom(size / 2.0f, {0, std::copysign(size.y, -swipes) * 0.45f});
  }

  void Type() {
    constexpr std::string_view kTexts[] = {"7", "0", "-3", "250", "x"};
    const std::string_view text = random_.Pick(kTexts);
    Note("type {}", text);
    game_.Type(text);
  }

  void Linger() {
    Note("linger");
    game_.Wait(random_.Range(1.0f, 6.0f));
  }

  void PushStick() {
    Note("push the stick");
    game_.HoldStick(random_.InsideUnitCircle());
    game_.Wait(random_.Range(0.1f, 2.0f));
  }

  void Fight() {
    Note("autoplay");
    Autoplayer(game_).Play(random_.Range(0.5f, 4.0f));
  }

  /// A short cut to dying, which would otherwise take minutes.
  void Bleed() {
    Note("bleed");
    // A reference, so that the new value reaches the player. The minimum never heals: a health of
    // 0.5 stays 0.5.
    float& health = ServiceAccess::GameInstance().player->playerProperties.health;
    health = std::min(health, 1.0f);
    // As a blow would, so that a resumed run may come back as it was.
    SDataController::Find()->GetGameStateData()->playerHealth = health;
    game_.ReleaseStick();
    Linger();
  }

  void StepAway() {
    Note("background and foreground");
    game_.Background();
    // Checked while the game is still in the background, before the clock may jump.
    inspector_.CheckAllIsSaved();
    if (random_.Chance(0.5f)) MoveClock();
    game_.Foreground();
  }

  void Restart() {
    const bool isKilled = random_.Chance(0.6f);
    Note("{} and launch", isKilled ? "kill" : "quit");
    // The clock jumps before the game goes down, and no frame is run in between.
    if (random_.Chance(0.3f)) MoveClock();
    isKilled ? game_.Kill() : game_.Quit();
    game_.Launch();
  }

  void MoveClock() {
    constexpr int kHour = 60, kDay = 24 * kHour;
    // In minutes, with a day listed twice to double its chance to 2 in 11. Jumps add up, as each
    // starts from the current local time, and three of them go back.
    constexpr int kMinutes[] = {6,         kHour,      9 * kHour, kDay,  kDay,       3 * kDay,
                                40 * kDay, 365 * kDay, -kHour,    -kDay, -400 * kDay};
    const std::chrono::minutes jump(random_.Pick(kMinutes));
    Note("clock {:+}m", jump.count());
    game_.clock.SetLocalNow(game_.clock.LocalNow() + jump);
  }

  void ChangeAdMood() {
    using enum FakeAdNetwork::Mood;
    // Working is listed twice, so it comes up in 2 of 5 draws. The mood stays until this move is
    // drawn again.
    constexpr FakeAdNetwork::Mood kMoods[] = {Working, Working, Unavailable, Failing, Late};
    game_.ads.mood = random_.Pick(kMoods);
    Note("ads in mood {}", int(game_.ads.mood));
  }

  void ChangeDisk() {
    const bool isFull = random_.Chance(0.2f);
    Note("the disk {}", isFull ? "is full" : "has room");
    // Holds until the next such move, so the monkey may also have to find its way home with a full
    // disk.
    game_.memory.failingStep = isFull ? MemoryDataFolder::Step::Write : MemoryDataFolder::Step::None;
  }

  void LookForWayOut() {
    Note("look for a way out");
    // A running fight will do as a goal here, whereas the end of the play demands home.
    FindWayOut(game_, random_, [] { return IsAtHome() || IsFighting(); });
  }

  Playtest& game_;
  // Owned by the caller, so the steps counted so far survive an exception.
  MonkeyReport& report_;
  // Must stay above the two flags below, which draw from it as they are initialised in order of
  // declaration.
  Random random_;
  /// Drawing doubles the cost, so only some monkeys do it, and only now and then.
  const bool draws_ = random_.Chance(0.2f);
  /// A fighter seeks runs and stays in them, and so meets deaths, bosses and results.
  const bool isFighter_ = random_.Chance(0.5f);
  Inspector inspector_{game_};
  // Armed for as long as the monkey lives, and disarmed by its destructor even if the play throws.
  Watchdog watchdog_;
  std::vector<Tappable> buttons_;
  std::set<std::string> screens_;
  // How often each button was tapped, by screen and name. It is kept across restarts of the game.
  std::map<std::string, int> taps_;
};

}  // namespace

std::string MonkeyReport::ToJson() const {
  // Doubled braces print single ones. The fault goes in as 0 or 1 only, since its text has line
  // breaks that JSON would need escaped.
  return fmt::format(R"({{"seed":{},"start":"{}","steps":{},"screensSeen":{},"faults":{}}})", seed,
                     NameOf(start), steps, screensSeen, fault ? 1 : 0);
}

MonkeyReport LetMonkeyPlay(Playtest& game, std::uint64_t seed, double minutes) {
  // The remainder by 3 picks the stage: seed 7 gives 1, a mid-game save.
  MonkeyReport report{.seed = seed, .start = Stage(seed % (int(Stage::EndGame) + 1))};
  try {
    Monkey(game, report).Play(minutes);
  } catch (const std::exception& error) {
    // The monkey is already destroyed here, and its watchdog with it, so the circumstances are
    // gathered without a time limit.
    report.fault = fmt::format("{}\n{}", error.what(), game.Circumstances());
  }
  return report;
}

}  // namespace quarnix
