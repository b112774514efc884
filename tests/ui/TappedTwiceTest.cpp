// Every button that opens a popup or a screen, tapped twice before the game can answer the first tap, opens
// it once, and one close takes it away again: on a quiet screen, while popups wait for their turn and while
// a popup opens. The buttons are those on the screen, found as a player finds them, so a button added later
// is walked too.

#include <deque>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/MessageManager.h"
#include "core/StateMachine.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/StartingSave.h"
#include "playtest/monkey/WayOut.h"
#include "support/RunSetups.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

/// Long enough for a popup's turn to come and for it to open, and for a screen to come in.
constexpr double kSettleSeconds = 2;
/// Into a popup's opening.
constexpr int kOpeningFrames = 4;
/// Screens walked from the first, and from those that it opens.
constexpr std::size_t kDeepest = 2;

/// Each popup and screen that shows or waits for its turn, with the number of its copies.
using Showing = std::map<std::string, int>;

Showing WhatShows() {
  Showing showing;
  for (const SceneObject* root : CurrentScene().Roots()) {
    const auto* ui = root->Get<SGameUI>();
    // A popup counts from when it is queued, before it shows.
    if (ui && !root->IsBeingDestroyed() &&
        (dynamic_cast<const SPopupMenu*>(ui) || root->IsActiveInHierarchy()))
      ++showing[root->Name()];
  }
  return showing;
}

/// What `after` holds more of than `before`, as often as it does.
std::vector<std::string> Added(const Showing& before, const Showing& after) {
  std::vector<std::string> added;
  for (const auto& [name, copies] : after) {
    const auto was = before.find(name);
    for (int copy = was == before.end() ? 0 : was->second; copy < copies; ++copy) added.push_back(name);
  }
  return added;
}

/// What a player sees: the popups and screens that show, and the state of each of the game's machines, such
/// as the home screen's tab.
std::set<std::string> Place() {
  std::set<std::string> place;
  for (const SceneObject* root : CurrentScene().Roots()) {
    if (root->IsBeingDestroyed() || !root->IsActiveInHierarchy()) continue;
    if (root->Get<SGameUI>()) place.insert(root->Name());
    for (const Ref<StateMachine>& machine : root->GetAllInChildren<StateMachine>()) {
      if (machine->IsActiveAndEnabled() && machine->CurrentState())
        place.insert(fmt::format("{}/{}", machine->Object().Name(), machine->CurrentState()->Name()));
    }
  }
  return place;
}

/// The run's state: home, battle, win or lose.
std::string GameState() {
  for (const std::string& state : Place()) {
    if (state.starts_with("GameStates/")) return state;
  }
  return "";
}

/// A button by its name, its texts and its rank among its equals, which holds from one replay to the next.
std::string KeyOf(const std::vector<Tappable>& buttons, std::size_t index) {
  const auto same = [&](const Tappable& other) {
    return other.object->Name() == buttons[index].object->Name() && other.text == buttons[index].text;
  };
  const auto rank = std::count_if(buttons.begin(), buttons.begin() + std::ptrdiff_t(index), same);
  return fmt::format("{} \"{}\"#{}", buttons[index].object->Name(), buttons[index].text, rank);
}

std::optional<Vec2> Find(std::string_view key) {
  const std::vector<Tappable> buttons = Tappables();
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    if (KeyOf(buttons, index) == key) return buttons[index].point;
  }
  return std::nullopt;
}

/// The likeliest first.
constexpr std::string_view kCloses[] = {"Close", "Back", "NoThanks", "Cancel", "SkillCard1", "Resume"};

/// Where a tap closes whatever came last, if anything does.
std::optional<Vec2> CloseButton() {
  const std::vector<Tappable> buttons = Tappables();
  for (const std::string_view name : kCloses) {
    // The one painted last lies on top.
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
      if (button->object->Name() == name) return button->point;
    }
  }
  return std::nullopt;
}

struct Start {
  std::string_view name;
  /// For `PrepareLaunch`, or `kEndGame`.
  std::vector<std::string_view> lines;
  /// From the launch to the first screen whose buttons are walked.
  std::function<void(Playtest&)> reach;
  /// Just before the two taps of each button, in the same frame: it may queue popups ahead of theirs,
  /// which need so many closes.
  std::function<void()> beforeTaps = [] {};
  int closesAhead = 0;
};

/// A line of a start's that stands for `EndGame`.
constexpr std::string_view kEndGame = "end game";

/// With every function open, and no run to resume.
void EndGame(Playtest& game) {
  Random random(3);
  PrepareSave(game, Stage::EndGame, random);
  game.PatchSave(R"({"gameStateData":{"isResumeFromLastPlay":false}})");
  game.SetPreference("GameStateDataSaved", 0);
}

/// Closes the day's popups until the home screen takes taps.
void ComeHome(Playtest& game) {
  game.Wait(kSettleSeconds);
  for (int close = 0; close < 20 && !IsAtHome(); ++close) {
    const std::optional<Vec2> button = CloseButton();
    const std::vector<Tappable> any = Tappables();
    if (!button && any.empty()) Fatal("nothing to tap on the way home");
    game.TapAt(button ? *button : any.back().point);
    game.Wait(kSettleSeconds);
  }
  if (!IsAtHome()) Fatal("the day's popups never let the home screen come");
}

void ComeHomeTo(Playtest& game, std::string_view tab) {
  ComeHome(game);
  game.Tap(tab);
  game.Wait(kSettleSeconds);
}

/// Whether each of the game's machines that both show is in the same state in both, as when a popup or a
/// screen has come over a tab, and unlike another tab or the run.
bool IsWithin(const std::set<std::string>& place, const std::set<std::string>& start) {
  const auto machine = [](const std::string& state) { return state.substr(0, state.find('/')); };
  return std::ranges::all_of(place, [&](const std::string& state) {
    return state.find('/') == state.npos || start.contains(state) ||
           std::ranges::none_of(start,
                                [&](const std::string& other) { return machine(other) == machine(state); });
  });
}

void EnterTheRun(Playtest& game) {
  ResumeTheRun(game);
  game.ReleaseStick();
  game.Frame();
}

void LevelUp(Playtest& game) {
  EnterTheRun(game);
  ServiceAccess::GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
  game.Wait(kSettleSeconds);
}

constexpr std::string_view kEveryPickABonus =
    R"(table gameplay_config {"bonusUpgradeRate":101,"bonusUpgradeRateSpecial":101})";

void PlayUntil(Playtest& game, std::string_view text) {
  EnterTheRun(game);
  game.HoldStick({0, 0});
  game.WaitFor(text);
  game.ReleaseStick();
  game.Wait(kSettleSeconds);
}

std::vector<Start> Starts() {
  const std::string_view resumable = "pref GameStateDataSaved 1";
  return {
      {"the home screen", {kEndGame}, ComeHome},
      {"the hero tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "HeroTab"); }},
      {"the talent tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "TalentTab"); }},
      {"the trial tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "TrialTab"); }},
      {"the shop tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "ShopTab"); }},
      {"a new day's popups", {kEndGame}, [](Playtest& game) { game.Wait(kSettleSeconds); }},
      {"a new day's first popup as it opens",
       {kEndGame},
       [](Playtest& game) {
         game.WaitUntil([] { return !OpenPopups().empty(); });
         game.Frames(kOpeningFrames);
       }},
      {"a run", {kResumedRun, kSturdy, resumable}, EnterTheRun},
      {"a run with a level-up owed",
       {kResumedRun, kSturdy, resumable},
       EnterTheRun,
       [] { ServiceAccess::GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp}); },
       1},
      {"a level-up", {kResumedRun, kSturdy, resumable}, LevelUp},
      {"a bonus upgrade",
       {kResumedRun, kSturdy, resumable, kEveryPickABonus},
       [](Playtest& game) {
         LevelUp(game);
         game.Tap("LevelUpMenu/SkillCard1");
         game.WaitFor("Bonus upgrade!");
         game.Wait(kSettleSeconds);
       }},
      {"a revive offer",
       {kResumedRun, kFrail, resumable, "pref FirstTimeDie 1"},
       [](Playtest& game) { PlayUntil(game, "Revive"); }},
      {"the lose screen", {kResumedRun, kFrail, resumable}, [](Playtest& game) { PlayUntil(game, "Claim"); }},
  };
}

/// The buttons tapped from the first screen, each by its key.
using Path = std::vector<std::string>;

enum class Taps { TwiceInAFrame, TwoFingers, TwiceAsItOpens };

class Walk {
 public:
  explicit Walk(const Start& start) : start_(start) {}

  /// Taps each button of the screen at the end of the path in each way, and returns the paths to what they
  /// opened that no walk has seen yet.
  std::vector<Path> TryEachButton(const Path& path) {
    Replay(path, true);
    if (path.empty()) startPlace_ = Place();
    seen_.insert(Place());
    std::vector<std::string> keys;
    const std::vector<Tappable> buttons = Tappables();
    for (std::size_t index = 0; index < buttons.size(); ++index) keys.push_back(KeyOf(buttons, index));

    std::vector<Path> further;
    for (const std::string& key : keys) {
      for (const Taps taps : {Taps::TwiceInAFrame, Taps::TwoFingers, Taps::TwiceAsItOpens}) {
        if (taps == Taps::TwiceAsItOpens && path.empty()) continue;
        SCOPED_TRACE(fmt::format("{} taps {} after [{}] from {}", NameOf(taps), key, fmt::join(path, ", "),
                                 start_.name));
        Replay(path, taps != Taps::TwiceAsItOpens);
        const std::optional<Vec2> point = Find(key);
        // Not yet there, as its popup opens.
        if (!point) continue;
        ++tries_;
        try {
          const std::set<std::string> place = TapTwice(*point, taps);
          // Another tab, or the run that a tap starts, is another start's to walk.
          if (taps == Taps::TwiceInAFrame && path.size() < kDeepest && IsWithin(place, startPlace_) &&
              seen_.insert(place).second) {
            further.push_back(path);
            further.back().push_back(key);
          }
        } catch (const FatalError& error) {
          ADD_FAILURE() << error.what() << "\n" << game_->Circumstances();
        }
      }
    }
    return further;
  }

  int Tries() const { return tries_; }

 private:
  static std::string_view NameOf(Taps taps) {
    constexpr std::string_view kNames[] = {"two taps in a frame", "two fingers", "two taps as it opens"};
    return kNames[int(taps)];
  }

  /// Plays the start and the path afresh, and keeps the game running, at rest after the last step or in its
  /// opening.
  void Replay(const Path& path, bool settle) {
    game_.emplace();
    for (const std::string_view line : start_.lines)
      line == kEndGame ? EndGame(*game_) : PrepareLaunch(*game_, line);
    game_->Launch();
    start_.reach(*game_);
    for (const std::string& key : path) {
      const std::optional<Vec2> point = Find(key);
      if (!point) Fatal("{} is gone", key);
      game_->TapAt(*point);
      if (settle || &key != &path.back())
        game_->Wait(kSettleSeconds);
      else
        game_->Frames(kOpeningFrames);
    }
  }

  /// Returns the place that the taps led to. Throws FatalError when something opened twice or one close for
  /// each did not take all away again.
  std::set<std::string> TapTwice(Vec2 point, Taps taps) {
    using enum PointerInput::Phase;
    start_.beforeTaps();
    const Showing before = WhatShows();
    const std::string state = GameState();
    if (taps == Taps::TwoFingers) {
      // Down in one frame and up in the next.
      for (const auto phase : {Down, Up}) {
        for (const int finger : {0, 1}) game_->input.Push(PointerInput{phase, finger, point});
        game_->Frame();
      }
    } else {
      game_->TapInNextFrame({point, point});
    }
    game_->Wait(kSettleSeconds);
    const std::set<std::string> place = Place();
    const Showing after = WhatShows();
    const std::vector<std::string> opened = Added(before, after);
    for (const std::string& name : opened) {
      // Twice by the taps, or again over one that was open already.
      if (after.at(name) > 1)
        Fatal("opened {}, and {} is there {} times", fmt::join(opened, ", "), name, after.at(name));
    }
    // A new scene, or the run's next state, is no popup to close.
    if (GameState() != state) return place;

    const std::size_t closes = opened.size() + start_.closesAhead;
    for (std::size_t close = 0; close < closes && !Added(before, WhatShows()).empty(); ++close) {
      const std::optional<Vec2> button = CloseButton();
      if (!button) Fatal("opened {}, which nothing closes", fmt::join(opened, ", "));
      game_->TapAt(*button);
      game_->Wait(kSettleSeconds);
    }
    if (const std::vector<std::string> left = Added(before, WhatShows()); !left.empty())
      Fatal("opened {}, and {} closes leave {}", fmt::join(opened, ", "), closes, fmt::join(left, ", "));
    return place;
  }

  const Start& start_;
  std::set<std::string> startPlace_;
  std::optional<Playtest> game_;
  std::set<std::set<std::string>> seen_;
  int tries_ = 0;
};

class TappedTwiceTest : public testing::TestWithParam<int> {};

TEST_P(TappedTwiceTest, EveryButtonOpensWhatItOpensOnce) {
  const Start start = Starts().at(GetParam());
  Walk walk(start);
  std::deque<Path> paths{{}};
  for (; !paths.empty(); paths.pop_front()) {
    for (Path& next : walk.TryEachButton(paths.front())) paths.push_back(std::move(next));
  }
  EXPECT_GT(walk.Tries(), 0);
  RecordProperty("tries", walk.Tries());
}

INSTANTIATE_TEST_SUITE_P(Starts, TappedTwiceTest, testing::Range(0, int(Starts().size())),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name;
                           const std::string_view start = Starts().at(info.param).name;
                           for (const char letter : start) {
                             if (std::isalnum(letter)) name += letter;
                           }
                           return name;
                         });

}  // namespace
}  // namespace quarnix
