// Every button that opens a popup or a screen, tapped twice before the game can answer the first tap, opens
// it once, and one close takes it away again: on a quiet screen, while popups wait for their turn and while
// a popup opens. At slow frames, every button tapped once, as the player saw it, in each of the first frames
// of its popup's opening and once it is open, does what it does at the usual frames. The buttons are those on
// the screen, found as a player finds them, so a button added later is walked too.

#include <cerrno>
#include <deque>
#include <map>
#include <set>

#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/StateMachine.h"
#include "data/config/BattleTypes.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/widgets/Inspection.h"
#include "playtest/ForkedCopy.h"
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
/// At slow frames, the frames from the step that opens a popup to the tap, which cover its opening and the
/// frames that the display holds while its pictures are made.
constexpr int kSlowOpeningFrames = 4;
/// A small screen, as at slow frames.
const VirtualMachine::Options kSmallScreen{.screenWidth = 270, .screenHeight = 480};
const VirtualMachine::Options kSlowFrames{
    .screenWidth = 270, .screenHeight = 480, .slowFrameSeconds = 0.25, .drawsNothing = true};
/// Screens walked from the first, and from those that it opens.
constexpr std::size_t kDeepest = 2;

/// Lets `kSettleSeconds` of the game's time pass, which at slow frames takes more of the clock's.
void Settle(Playtest& game) {
  game.Frames(int(std::ceil(kSettleSeconds / std::min(game.FrameSeconds(), double(Time::kLongestFrame)))));
}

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
/// Numbers are left out, since a countdown's move on as the clock does, and the clock runs faster at slow
/// frames.
std::string KeyOf(const std::vector<Tappable>& buttons, std::size_t index) {
  const auto words = [](const Tappable& button) {
    std::string text = button.text;
    std::erase_if(text, [](char letter) { return std::isdigit(letter); });
    return text;
  };
  const auto same = [&](const Tappable& other) {
    return other.object->Name() == buttons[index].object->Name() && words(other) == words(buttons[index]);
  };
  const auto rank = std::count_if(buttons.begin(), buttons.begin() + std::ptrdiff_t(index), same);
  return fmt::format("{} \"{}\"#{}", buttons[index].object->Name(), words(buttons[index]), rank);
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
  /// Whether `reach` ends with the step that opens the first screen, whose opening is then walked as that of
  /// a popup that a button opens.
  bool opens = false;
  /// Just before the two taps of each button, in the same frame: it may queue popups ahead of theirs,
  /// which need so many closes. At slow frames such a popup comes over the button before the press lifts, and
  /// rightly takes the tap from it, so such a start is walked only at the usual frames.
  std::function<void()> beforeTaps = nullptr;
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
  Settle(game);
  for (int close = 0; close < 20 && !IsAtHome(); ++close) {
    game.AwaitShownFrame();
    const std::optional<Vec2> button = CloseButton();
    const std::vector<Tappable> any = Tappables();
    if (!button && any.empty()) Fatal("nothing to tap on the way home");
    game.TapAt(button ? *button : any.back().point);
    Settle(game);
  }
  if (!IsAtHome()) Fatal("the day's popups never let the home screen come");
}

void ComeHomeTo(Playtest& game, std::string_view tab) {
  ComeHome(game);
  game.Tap(tab);
  Settle(game);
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

void OweALevelUp(Playtest& game) {
  EnterTheRun(game);
  ServiceAccess::GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
}

void OpenAChest(Playtest& game, SkillChestRewardType reward) {
  EnterTheRun(game);
  ServiceAccess::Events().OnSkillChestOpened(reward);
}

/// Until its rewards show, whose panel the walk does not tell from the chest's.
void ShowAChestsRewards(Playtest& game, SkillChestRewardType reward) {
  OpenAChest(game, reward);
  game.WaitFor("Open");
  game.Tap("OpenChest");
  game.WaitFor("Collect");
}

/// The resumed run's hero, who has 1 health left, made as sturdy as `kSturdy`, so that no blow while the
/// walk's taps take their time ends the run.
constexpr std::string_view kHealthy = R"(save {"gameStateData":{"playerHealth":100000}})";

constexpr std::string_view kEveryPickABonus =
    R"(table gameplay_config {"bonusUpgradeRate":101,"bonusUpgradeRateSpecial":101})";

/// Stops in the frame that first shows the text.
void PlayUntil(Playtest& game, std::string_view text) {
  EnterTheRun(game);
  game.HoldStick({0, 0});
  game.WaitFor(text);
  game.ReleaseStick();
}

std::vector<Start> Starts() {
  const std::string_view resumable = "pref GameStateDataSaved 1";
  constexpr bool opens = true;
  return {
      {"the home screen", {kEndGame}, ComeHome},
      {"the hero tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "HeroTab"); }},
      {"the talent tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "TalentTab"); }},
      {"the trial tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "TrialTab"); }},
      {"the shop tab", {kEndGame}, [](Playtest& game) { ComeHomeTo(game, "ShopTab"); }},
      {"a new day's popups",
       {kEndGame},
       [](Playtest& game) { game.WaitUntil([] { return !OpenPopups().empty(); }); },
       opens},
      {"a new day's first popup as it opens",
       {kEndGame},
       [](Playtest& game) {
         game.WaitUntil([] { return !OpenPopups().empty(); });
         game.Frames(kOpeningFrames);
       }},
      {"a run", {kResumedRun, kHealthy, kSturdy, resumable}, EnterTheRun},
      {"a run with a level-up owed",
       {kResumedRun, kHealthy, kSturdy, resumable},
       EnterTheRun,
       !opens,
       [] { ServiceAccess::GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp}); },
       1},
      {"a level-up", {kResumedRun, kHealthy, kSturdy, resumable}, OweALevelUp, opens},
      {"a bonus upgrade",
       {kResumedRun, kHealthy, kSturdy, resumable, kEveryPickABonus},
       [](Playtest& game) {
         OweALevelUp(game);
         Settle(game);
         game.Tap("LevelUpMenu/SkillCard1");
         game.WaitFor("Bonus upgrade!");
       },
       opens},
      {"a skill chest",
       {kResumedRun, kHealthy, kSturdy, resumable},
       [](Playtest& game) { OpenAChest(game, SkillChestRewardType::Skill); },
       opens},
      {"a coin chest",
       {kResumedRun, kHealthy, kSturdy, resumable},
       [](Playtest& game) { OpenAChest(game, SkillChestRewardType::Coin); },
       opens},
      {"a skill chest's rewards",
       {kResumedRun, kHealthy, kSturdy, resumable},
       [](Playtest& game) { ShowAChestsRewards(game, SkillChestRewardType::Skill); },
       opens},
      {"a coin chest's rewards",
       {kResumedRun, kHealthy, kSturdy, resumable},
       [](Playtest& game) { ShowAChestsRewards(game, SkillChestRewardType::Coin); },
       opens},
      {"a revive offer",
       {kResumedRun, kFrail, resumable, "pref FirstTimeDie 1"},
       [](Playtest& game) { PlayUntil(game, "Revive"); },
       opens},
      {"the lose screen",
       {kResumedRun, kFrail, resumable},
       [](Playtest& game) { PlayUntil(game, "Claim"); },
       opens},
      {"the win screen",
       {kLastBoss, kLastBossTimeline, kWeakBoss, kSturdy, resumable},
       [](Playtest& game) { PlayUntil(game, "Return"); },
       opens},
  };
}

/// The buttons tapped from the first screen, each by its key.
using Path = std::vector<std::string>;

/// Twice, to open nothing twice; or once, as the playtest's taps come down and lift in two frames, or in one.
enum class Taps { TwiceInAFrame, TwoFingers, TwiceAsItOpens, Once, OnceInAFrame };

/// Where a tap led, once the game has settled after it.
struct Outcome {
  std::set<std::string> place;
  std::vector<std::string> opened;
};

/// Runs `play` in a copy of this process, which leaves this one as it was, and returns what it told: an
/// outcome, a `fault`, or nothing when the button was not there.
nlohmann::json InCopy(const std::function<nlohmann::json()>& play) {
  const ForkedCopy copy = ForkWithPipe();
  if (copy.IsCopy()) {
    const std::string answer = play().dump();
    for (std::size_t written = 0; written < answer.size();) {
      const ssize_t wrote = ::write(copy.pipe, answer.data() + written, answer.size() - written);
      if (wrote <= 0) break;
      written += std::size_t(wrote);
    }
    ::_exit(0);
  }
  std::string answer;
  char buffer[4096];
  for (ssize_t got; (got = ::read(copy.pipe, buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno != EINTR) break;
    if (got > 0) answer.append(buffer, std::size_t(got));
  }
  const int status = copy.Wait();
  const nlohmann::json told = nlohmann::json::parse(answer, nullptr, false);
  return told.is_discarded() ? nlohmann::json{{"fault", fmt::format("the copy broke, {}", status)}} : told;
}

/// For a step that is followed by `Settle`.
constexpr std::optional<int> kOpen = std::nullopt;

class Walk {
 public:
  /// At slow frames each button is tapped once in each of its popup's first frames and once it is open, and
  /// compared with a tap at the usual frames on a screen of the same size.
  Walk(const Start& start, bool slow) : start_(start), slow_(slow) {}

  /// Taps each button of the screen at the end of the path in each way, and returns the paths to what they
  /// opened that no walk has seen yet.
  std::vector<Path> TryEachButton(const Path& path) {
    Replay(path, UsualFrames(), kOpen);
    if (path.empty()) startPlace_ = Place();
    seen_.insert(Place());
    std::vector<std::string> keys;
    const std::vector<Tappable> buttons = Tappables();
    for (std::size_t index = 0; index < buttons.size(); ++index) keys.push_back(KeyOf(buttons, index));
    // Whether the last step opens what the buttons lie on.
    const bool opening = !path.empty() || start_.opens;

    std::vector<Path> further;
    // At slow frames, what a tap on each button does at the usual frames.
    std::vector<std::pair<std::string, nlohmann::json>> usuals;
    const auto explore = [&](const std::string& key, const std::set<std::string>& place) {
      // Another tab, or the run that a tap starts, is another start's to walk.
      if (path.size() < kDeepest && IsWithin(place, startPlace_) && seen_.insert(place).second) {
        further.push_back(path);
        further.back().push_back(key);
      }
    };
    for (const std::string& key : keys) {
      if (!slow_) {
        for (const Taps taps : {Taps::TwiceInAFrame, Taps::TwoFingers, Taps::TwiceAsItOpens}) {
          if (taps == Taps::TwiceAsItOpens && !opening) continue;
          const std::optional<int> frames = taps == Taps::TwiceAsItOpens ? kOpeningFrames : kOpen;
          SCOPED_TRACE(Trace(path, key, taps, frames));
          const std::optional<Outcome> outcome = Try(path, key, taps, UsualFrames(), frames);
          if (outcome && taps == Taps::TwiceInAFrame) explore(key, outcome->place);
        }
        continue;
      }
      // Each in a copy of the game as the path left it.
      SCOPED_TRACE(Trace(path, key, Taps::Once, kOpen) + " at the usual frames");
      const nlohmann::json usual = InCopy([&] { return TapInCopy(key, Taps::Once, kOpen); });
      if (usual.contains("fault")) ADD_FAILURE() << usual["fault"].get<std::string>();
      if (!usual.contains("place")) continue;
      explore(key, usual["place"].get<std::set<std::string>>());
      usuals.emplace_back(key, usual);
    }
    if (slow_) TryAtSlowFrames(path, opening, usuals);
    return further;
  }

  int Tries() const { return tries_; }

 private:
  /// Replays the path at slow frames to the frame after its last step, and from there taps each button in a
  /// copy of the game in each of the frames of its popup's opening and once it is open, comparing each with
  /// what the same tap does at the usual frames.
  void TryAtSlowFrames(const Path& path, bool opening,
                       const std::vector<std::pair<std::string, nlohmann::json>>& usuals) {
    try {
      Replay(path, kSlowFrames, 0);
    } catch (const FatalError& error) {
      ADD_FAILURE() << error.what() << " at slow frames\n" << game_->Circumstances();
      return;
    }
    for (const auto& [key, usual] : usuals) {
      for (const Taps taps : {Taps::Once, Taps::OnceInAFrame}) {
        for (int frames = opening ? 0 : kSlowOpeningFrames; frames <= kSlowOpeningFrames; ++frames) {
          const std::optional<int> opened = frames < kSlowOpeningFrames ? std::optional(frames) : kOpen;
          const nlohmann::json slow = InCopy([&] { return TapInCopy(key, taps, opened); });
          if (slow.is_null()) continue;
          ++tries_;
          EXPECT_EQ(slow.dump(), usual.dump()) << Trace(path, key, taps, opened) << " at slow frames";
        }
      }
    }
  }

  /// In a copy: lets so many frames pass, or lets all settle, and taps the button, if it is there.
  nlohmann::json TapInCopy(const std::string& key, Taps taps, std::optional<int> frames) {
    try {
      frames ? game_->Frames(*frames) : Settle(*game_);
      game_->AwaitShownFrame();
      const std::optional<Vec2> point = Find(key);
      if (!point) {
        if (!frames) Fatal("{} is not there", key);
        return nullptr;
      }
      const Outcome outcome = Tap(*point, taps);
      return {{"place", outcome.place}, {"opened", outcome.opened}};
    } catch (const FatalError& error) {
      return {{"fault", fmt::format("{}\n{}", error.what(), game_->Circumstances())}};
    }
  }

  std::string Trace(const Path& path, const std::string& key, Taps taps, std::optional<int> frames) const {
    constexpr std::string_view kNames[] = {"two taps in a frame", "two fingers", "two taps as it opens",
                                           "a tap", "a tap in one frame"};
    return fmt::format("{} on {}{} after [{}] from {}", kNames[int(taps)], key,
                       frames ? fmt::format(", {} frames into its opening", *frames) : "",
                       fmt::join(path, ", "), start_.name);
  }

  VirtualMachine::Options UsualFrames() const { return slow_ ? kSmallScreen : VirtualMachine::Options{}; }

  /// Replays the path and taps the button in the frames given, or once all has settled. Nothing if the button
  /// is not there yet, as its popup opens, or if the taps failed.
  std::optional<Outcome> Try(const Path& path, const std::string& key, Taps taps,
                             const VirtualMachine::Options& options, std::optional<int> openingFrames) {
    try {
      Replay(path, options, openingFrames);
      game_->AwaitShownFrame();
      const std::optional<Vec2> point = Find(key);
      if (!point) {
        if (!openingFrames) Fatal("{} is not there", key);
        return std::nullopt;
      }
      ++tries_;
      return Tap(*point, taps);
    } catch (const FatalError& error) {
      ADD_FAILURE() << error.what() << "\n" << game_->Circumstances();
      return std::nullopt;
    }
  }

  /// Plays the start and the path afresh, and keeps the game running, at rest after the last step or so many
  /// frames into the opening that it began.
  void Replay(const Path& path, const VirtualMachine::Options& options, std::optional<int> openingFrames) {
    game_.emplace(1, options);
    for (const std::string_view line : start_.lines)
      line == kEndGame ? EndGame(*game_) : PrepareLaunch(*game_, line);
    game_->Launch();
    const auto afterStep = [&](bool isLast) {
      isLast&& openingFrames ? game_->Frames(*openingFrames) : Settle(*game_);
    };
    start_.reach(*game_);
    if (start_.opens) afterStep(path.empty());
    for (const std::string& key : path) {
      game_->AwaitShownFrame();
      const std::optional<Vec2> point = Find(key);
      if (!point) Fatal("{} is gone", key);
      game_->TapAt(*point);
      afterStep(&key == &path.back());
    }
  }

  /// Throws FatalError when something opened twice or one close for each did not take all away again.
  Outcome Tap(Vec2 point, Taps taps) {
    using enum PointerInput::Phase;
    // At slow frames the finger comes down while the frame after the one seen is made.
    if (game_->HasSlowFrames()) game_->Frame();
    if (start_.beforeTaps) start_.beforeTaps();
    const Showing before = WhatShows();
    const std::string state = GameState();
    switch (taps) {
      case Taps::TwoFingers:
        // Down in one frame and up in the next.
        for (const auto phase : {Down, Up}) {
          for (const int finger : {0, 1}) game_->input.Push(PointerInput{phase, finger, point});
          game_->Frame();
        }
        break;
      case Taps::Once:
        game_->PressAndLift(point);
        break;
      case Taps::OnceInAFrame:
        game_->TapInNextFrame({point});
        break;
      default:
        game_->TapInNextFrame({point, point});
    }
    Settle(*game_);
    const Showing after = WhatShows();
    const Outcome outcome{Place(), Added(before, after)};
    for (const std::string& name : outcome.opened) {
      // Twice by the taps, or again over one that was open already.
      if (after.at(name) > 1)
        Fatal("opened {}, and {} is there {} times", fmt::join(outcome.opened, ", "), name, after.at(name));
    }
    // A new scene, or the run's next state, is no popup to close.
    if (GameState() != state) return outcome;

    const std::size_t closes = outcome.opened.size() + start_.closesAhead;
    for (std::size_t close = 0; close < closes && !Added(before, WhatShows()).empty(); ++close) {
      game_->AwaitShownFrame();
      const std::optional<Vec2> button = CloseButton();
      if (!button) Fatal("opened {}, which nothing closes", fmt::join(outcome.opened, ", "));
      game_->TapAt(*button);
      Settle(*game_);
    }
    if (const std::vector<std::string> left = Added(before, WhatShows()); !left.empty())
      Fatal("opened {}, and {} closes leave {}", fmt::join(outcome.opened, ", "), closes,
            fmt::join(left, ", "));
    return outcome;
  }

  const Start& start_;
  const bool slow_;
  std::set<std::string> startPlace_;
  std::optional<Playtest> game_;
  std::set<std::set<std::string>> seen_;
  int tries_ = 0;
};

/// A start, and whether its frames are slow.
class TappedTwiceTest : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(TappedTwiceTest, EveryButtonOpensWhatItOpensOnce) {
  const auto [index, slow] = GetParam();
  const Start start = Starts().at(index);
  Walk walk(start, slow);
  std::deque<Path> paths{{}};
  for (; !paths.empty(); paths.pop_front()) {
    for (Path& next : walk.TryEachButton(paths.front())) paths.push_back(std::move(next));
  }
  EXPECT_GT(walk.Tries(), 0);
  RecordProperty("tries", walk.Tries());
}

std::vector<std::tuple<int, bool>> Walks() {
  std::vector<std::tuple<int, bool>> walks;
  for (int index = 0; index < int(Starts().size()); ++index) {
    walks.emplace_back(index, false);
    if (!Starts()[std::size_t(index)].beforeTaps) walks.emplace_back(index, true);
  }
  return walks;
}

INSTANTIATE_TEST_SUITE_P(Starts, TappedTwiceTest, testing::ValuesIn(Walks()),
                         [](const testing::TestParamInfo<std::tuple<int, bool>>& info) {
                           std::string name;
                           const std::string_view start = Starts().at(std::get<0>(info.param)).name;
                           for (const char letter : start) {
                             if (std::isalnum(letter)) name += letter;
                           }
                           return std::get<1>(info.param) ? name + "AtSlowFrames" : name;
                         });

}  // namespace
}  // namespace quarnix
