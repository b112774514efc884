// Every input that a player can make, landed in each frame around a moment at which the run changes state,
// must lead on: to the result screen once the run is decided, and back into the fight otherwise.

#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/alien/SNewBoss.h"
#include "battle/drops/CollectibleController.h"
#include "battle/drops/Item.h"
#include "battle/player/SPlayer.h"
#include "battle/player/SPlayerMovementController.h"
#include "battle/states/GamePlayState.h"
#include "battle/states/GameWinState.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FloatingStick.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/Inspector.h"
#include "playtest/monkey/WayOut.h"
#include "skills/level_up/SBonusUpgrade.h"
#include "support/RunSetups.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

using Phase = PointerInput::Phase;

enum class Input {
  Pause,
  PauseTwice,
  Suggestion,
  SuggestionTwice,
  PauseAndSuggestion,
  Background,
  TwoFingers,
  /// A pause, and then the way home from its menu.
  Home,
  // The thumb that rests on the stick from the start of the fight leans it, lifts, or comes down on it again
  // after it lifted in the first frame; alone, or with a tap of Pause by another finger in the same frame:
  // after the thumb lifts, and before it comes down.
  StickLeant,
  StickLeantAndPause,
  StickLetGo,
  StickLetGoAndPause,
  StickPut,
  StickPutAndPause
};
constexpr Input kInputs[] = {Input::Pause,
                             Input::PauseTwice,
                             Input::Suggestion,
                             Input::SuggestionTwice,
                             Input::PauseAndSuggestion,
                             Input::Background,
                             Input::TwoFingers,
                             Input::Home,
                             Input::StickLeant,
                             Input::StickLeantAndPause,
                             Input::StickLetGo,
                             Input::StickLetGoAndPause,
                             Input::StickPut,
                             Input::StickPutAndPause};

std::string_view NameOf(Input input) {
  constexpr std::string_view kNames[] = {"pause",
                                         "two pauses",
                                         "suggestion",
                                         "two suggestions",
                                         "pause and suggestion",
                                         "background",
                                         "two fingers",
                                         "home",
                                         "the stick leant",
                                         "the stick leant and pause",
                                         "the stick let go",
                                         "the stick let go and pause",
                                         "the stick put",
                                         "the stick put and pause"};
  return kNames[int(input)];
}

/// The inputs with a tap of Pause, which must open what it opens without a thumb on the stick.
bool TapsPause(Input input) {
  return input == Input::Pause || input == Input::StickLeantAndPause || input == Input::StickLetGoAndPause ||
         input == Input::StickPutAndPause;
}

/// Where the run ends up.
enum class Goal { Result, Fight };

struct Moment {
  std::string_view name;
  /// For `PrepareLaunch`.
  std::vector<std::string_view> lines;
  /// Run at the first frame of the fight, before the frames are counted.
  std::function<void(Playtest&)> atStart;
  /// Holds from the frame of the moment on.
  std::function<bool()> hasCome;
  Goal goal;
  /// The run is won or lost once it has come.
  bool decides = true;
};

bool IsActive(const Component* component) { return component && component->IsActiveAndEnabled(); }

template <class T>
bool IsActiveAnywhere() {
  return IsActive(App().GetScene().Find<T>());
}

bool IsPopupOpen(std::string_view name) {
  for (const SceneObject* root : App().GetScene().Roots()) {
    for (const Ref<SPopupMenu>& popup : root->GetAllInChildren<SPopupMenu>()) {
      if (popup->Object().IsActiveInHierarchy() && popup->Object().Name().starts_with(name)) return true;
    }
  }
  return false;
}

SPlayer& Hero() { return *ServiceAccess::GameInstance().player; }
GameStateData& Run() { return *ServiceAccess::DataController().GetGameStateData(); }

constexpr std::string_view kPlainLevels =
    R"(table gameplay_config {"bonusUpgradeRate":0,"bonusUpgradeRateSpecial":0})";

constexpr std::string_view kHealthyRun =
    R"(save {"firstTimeOpen":true,"gameStateData":{"currentChapter":1,"currentTotalSeconds":130,)"
    R"("isResumeFromLastPlay":true,"currentExp":0.9}})";
/// The first orb makes a level, and so do the next two.
constexpr std::string_view kQuickLevels =
    R"(table player_config {"baseHealth":100000,"levelExperience":[1,1,1,1000000]})";

/// Every pick gains a bonus, and the first of a player's is free.
constexpr std::string_view kBonusLevels =
    R"(table gameplay_config {"bonusUpgradeRate":101,"bonusUpgradeRateSpecial":101})";

constexpr int kMoments = 12;

std::vector<Moment> Moments() {
  const auto lost = [] { return IsActiveAnywhere<GameLoseState>(); };
  const auto won = [] {
    const GameWinState* state = App().GetScene().Find<GameWinState>();
    return IsActive(state) && !dynamic_cast<const GameLoseState*>(state);
  };
  const auto fallen = [] { return Run().totalDefeatedBosses > 0; };
  const auto dead = [] { return Hero().damageReceiver.dieFlag; };
  const auto bossHere = [] { return IsActiveAnywhere<SNewBoss>(); };
  const auto nothing = [](Playtest&) {};
  const auto throwChest = [](Playtest&) {
    App().GetScene().Find<GamePlayState>()->collectibleController->SpawnskillChest(Hero().Position());
    for (const SceneObject* root : App().GetScene().Roots()) {
      for (const Ref<Item>& item : root->GetAllInChildren<Item>()) {
        if (item->Object().IsActiveInHierarchy() && item->Object().Name() == "SkillChest")
          item->ActiveTransition();
      }
    }
  };
  // The hero levels up in the very frame in which the boss comes, and the level-up stops time before the
  // boss has shown itself.
  const auto bossCalled = std::make_shared<bool>(false);
  const auto levelUpWithTheBoss = [bossCalled](Playtest&) {
    *bossCalled = false;
    GamePlayState* battle = &*App().GetScene().Find<GamePlayState>();
    ServiceAccess::Events().OnBossSpawned.Add({battle, [bossCalled] {
                                                 *bossCalled = true;
                                                 ServiceAccess::GetMessageManager().SendMessage(
                                                     {YuxoMessageType::OnPlayerLevelUp});
                                               }});
  };
  const auto closeSkills = [](Playtest& game) {
    game.TapInNextFrame({Screen::Locate("SuggestionButton")});
    game.Wait(1);
    game.Tap("Close");
  };
  const auto pickACard = [](Playtest& game) {
    game.WaitFor("Choose a skill");
    game.Wait(0.5);
    game.Tap("LevelUpMenu/SkillCard1");
  };
  return {
      {"the final death", {kResumedRun, kFrail}, nothing, dead, Goal::Result},
      {"the lose screen", {kResumedRun, kFrail}, nothing, lost, Goal::Result},
      {"a revive offer", {kResumedRun, kFrail, "pref FirstTimeDie 1"}, nothing, dead, Goal::Result, false},
      // Time stands while the offer counts down, and the death that ends it sets it running.
      {"the revive offer's end",
       {kResumedRun, kFrail, "pref FirstTimeDie 1"},
       nothing,
       [dead] { return dead() && GetTime().Scale() == 1; },
       Goal::Result},
      {"the last boss's arrival",
       {kLastBoss, kLastBossTimeline, kWeakBoss, kSturdy},
       nothing,
       bossHere,
       Goal::Result,
       false},
      {"the last boss's arrival with a level-up",
       {kLastBoss, kLastBossTimeline, kWeakBoss, kSturdy, kPlainLevels},
       levelUpWithTheBoss,
       [bossCalled] { return *bossCalled; },
       Goal::Result,
       false},
      {"the last boss's fall",
       {kLastBoss, kLastBossTimeline, kWeakBoss, kSturdy},
       nothing,
       fallen,
       Goal::Result},
      {"the win screen", {kLastBoss, kLastBossTimeline, kWeakBoss, kSturdy}, nothing, won, Goal::Result},
      {"a level-up",
       {kHealthyRun, kQuickLevels},
       nothing,
       [] { return IsPopupOpen("LevelUpMenu"); },
       Goal::Fight,
       false},
      {"a chest",
       {kHealthyRun, kSturdy},
       throwChest,
       [] { return IsPopupOpen("Skill chest"); },
       Goal::Fight,
       false},
      {"a popup's closing",
       {kHealthyRun, kSturdy},
       closeSkills,
       [] { return GetTime().Scale() == 1 && !IsPopupOpen("Skills"); },
       Goal::Fight,
       false},
      {"a bonus upgrade",
       {kHealthyRun, kQuickLevels, kBonusLevels},
       pickACard,
       [] { return IsActiveAnywhere<SBonusUpgrade>(); },
       Goal::Fight,
       false},
  };
}

/// Plays a moment's setup afresh, from the launch to the first frame of the fight, and keeps the game
/// running.
class Replay {
 public:
  /// The thumb that touched the stick gives way to one of the replay's own, which rests on the stick in the
  /// first frame of the fight unless the input puts it there later.
  Replay(const Moment& moment, Input input) {
    for (const std::string_view line : moment.lines) PrepareLaunch(game_, line);
    game_.SetPreference("GameStateDataSaved", 1);
    game_.Launch();
    ResumeTheRun(game_);
    pause_ = Screen::Locate("PauseButton");
    suggestion_ = Screen::Locate("SuggestionButton");
    stick_ = App().GetScene().Find<FloatingStick>()->Base().ScreenRect().Centre();
    game_.ReleaseStick();
    if (input != Input::StickPut && input != Input::StickPutAndPause) Thumb(Phase::Down, Vec2(0));
    moment.atStart(game_);
    game_.afterFrame = [this, watch = game_.afterFrame] {
      watch();
      CheckTheHeroStands();
    };
  }

  Playtest& Game() { return game_; }

  void Land(Input input) {
    switch (input) {
      case Input::StickLeant:
      case Input::StickLeantAndPause:
        Thumb(Phase::Move, {1, 0});
        if (input == Input::StickLeantAndPause) return game_.TapInNextFrame({pause_});
        return game_.Frame();
      case Input::StickLetGo:
      case Input::StickLetGoAndPause:
        Thumb(Phase::Up, Vec2(0));
        if (input == Input::StickLetGoAndPause) return game_.TapInNextFrame({pause_});
        return game_.Frame();
      case Input::StickPutAndPause:
        game_.input.Push(PointerInput{Phase::Down, kFinger, pause_});
        game_.input.Push(PointerInput{Phase::Up, kFinger, pause_});
        [[fallthrough]];
      case Input::StickPut:
        Thumb(Phase::Down, Vec2(0));
        return game_.Frame();
      case Input::Pause:
        return game_.TapInNextFrame({pause_});
      case Input::PauseTwice:
        return game_.TapInNextFrame({pause_, pause_});
      case Input::Suggestion:
        return game_.TapInNextFrame({suggestion_});
      case Input::SuggestionTwice:
        return game_.TapInNextFrame({suggestion_, suggestion_});
      case Input::PauseAndSuggestion:
        return game_.TapInNextFrame({pause_, suggestion_});
      case Input::Background:
        game_.Background();
        // Going away lifts every finger.
        thumbDown_ = false;
        inspector_.CheckAllIsSaved();
        game_.Foreground();
        return game_.Frame();
      case Input::TwoFingers:
        // Down in this frame and cancelled in the next, with no thumb on the stick.
        Thumb(Phase::Cancel, Vec2(0));
        return game_.TapWithTwoFingers();
      case Input::Home:
        isLeaving_ = true;
        return game_.TapInNextFrame({pause_});
    }
  }

  /// Throws FatalError when one input has made two of a popup that opens once at a time, waiting or not.
  static void CheckNoneTwice() {
    for (const std::string_view name : {"Paused popup", "Skills popup"}) {
      int copies = 0;
      for (const SceneObject* root : App().GetScene().Roots()) {
        for (const Ref<SPopupMenu>& popup : root->GetAllInChildren<SPopupMenu>()) {
          copies += popup->Object().Name() == name && !popup->Object().IsBeingDestroyed();
        }
      }
      if (copies > 1) Fatal("{} copies of {}", copies, name);
    }
  }

  /// Taps the way on from whatever is showing, as a player who wants to go on would, until the goal.
  /// Throws FatalError when it is not reached.
  void LeadOn(Goal goal) {
    constexpr std::string_view kWaysOn[] = {"Resume",           "Close",    "LevelUpMenu/SkillCard1",
                                            "LevelUpMenu/Free", "NoThanks", "OpenChest",
                                            "CollectRewards"};
    constexpr std::string_view kWaysHome[] = {"HomeButton", "Leave"};
    for (int glance = 0; glance < 240; ++glance) {
      inspector_.Check();
      if (Screen::Shows("Leave battle?") && isDecided_) Fatal("the decided run asks to leave");
      if (isLeaving_ && Screen::Shows("PLAY")) return;
      if (goal == Goal::Result ? Screen::Shows("Return") || Screen::Shows("Claim") || Screen::Shows("Go home")
                               : GetTime().Scale() == 1 && !AnyPopupOpen())
        return;
      const bool hasLeft =
          isLeaving_ && std::ranges::any_of(kWaysHome, [this](auto way) { return TryTap(way); });
      for (const std::string_view way : kWaysOn) {
        if (hasLeft || TryTap(way)) break;
      }
      game_.Wait(0.25);
    }
    Fatal("stuck, at time scale {}", GetTime().Scale());
  }

  void Decided() { isDecided_ = true; }
  bool IsLeaving() const { return isLeaving_; }

  /// Throws FatalError when the stick of the fight that goes on does not answer the thumb: it holds it while
  /// the thumb is down, however long ago it came down, and leans the hero as the thumb leans; and lets go
  /// of it once the thumb is up.
  void CheckTheStickAnswers() {
    const Ref<FloatingStick> stick = App().GetScene().Find<FloatingStick>();
    // A thumb that came down on a popup lands on the stick as it first moves after the popup has gone.
    if (thumbDown_) {
      Thumb(Phase::Move, {0, 0.05f});
      game_.Frame();
      Thumb(Phase::Move, {0, 1});
    }
    game_.Wait(0.5);
    const bool moving = Hero().movementComponent->IsMoving();
    if (thumbDown_ && !(stick->IsHeld() && stick->Direction().y > 0.9f && moving))
      Fatal("the stick is dead under the thumb: {}held, leant {}, the hero {}", stick->IsHeld() ? "" : "not ",
            stick->Direction().y, moving ? "moves" : "stands");
    if (!thumbDown_ && (stick->IsHeld() || moving)) Fatal("the stick is held with the thumb up");
  }

 private:
  static constexpr int kFinger = 0, kThumb = 7;

  /// The replay's thumb, leant from where the stick rests.
  void Thumb(PointerInput::Phase phase, Vec2 lean) {
    const float reach = App().GetScene().Find<FloatingStick>()->reach * DesignScale();
    game_.input.Push(PointerInput{phase, kThumb, stick_ + Vec2(lean.x, -lean.y) * reach});
    thumbDown_ = phase == Phase::Down || phase == Phase::Move;
  }

  /// Throws FatalError when the hero has moved in a frame that a popup which stops time held from its start.
  void CheckTheHeroStands() {
    const bool held = game_.IsRunning() && !App().IsInBackground() && CurrentScene().Name() == "Main" &&
                      ServiceAccess::GameInstance().player && !OpenPopups().empty();
    const Vec3 at = held ? Hero().Position() : Vec3(0);
    if (wasHeld_ && held && at != heroAt_) Fatal("the hero moved under {}", OpenPopups().front());
    wasHeld_ = held;
    heroAt_ = at;
  }

  bool TryTap(std::string_view target) {
    try {
      game_.Tap(target);
      return true;
    } catch (const FatalError&) {
      return false;
    }
  }

  static bool AnyPopupOpen() {
    for (const SceneObject* root : App().GetScene().Roots()) {
      for (const Ref<SPopupMenu>& popup : root->GetAllInChildren<SPopupMenu>()) {
        if (popup->Object().IsActiveInHierarchy()) return true;
      }
    }
    return false;
  }

  Playtest game_;
  Inspector inspector_{game_};
  Vec2 pause_{0}, suggestion_{0}, stick_{0};
  Vec3 heroAt_{0};
  bool isDecided_ = false, isLeaving_ = false, thumbDown_ = false, wasHeld_ = false;
};

/// Frames from the first of the fight until the moment has come.
int FramesUntil(const Moment& moment) {
  Replay replay(moment, Input::Pause);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (moment.hasCome()) return frame;
    replay.Game().Frame();
  }
  ADD_FAILURE() << moment.name << " never came";
  return -1;
}

class ChangingFrameTest : public testing::TestWithParam<int> {};

TEST_P(ChangingFrameTest, EveryInputAroundTheMomentLeadsOn) {
  constexpr int kBefore = 2, kAfter = 2;
  ASSERT_EQ(Moments().size(), kMoments);
  const Moment moment = Moments().at(GetParam());
  // The moment comes in this frame, counted from 1.
  const int at = FramesUntil(moment);
  ASSERT_GT(at, 0);
  for (int frame = std::max(1, at - kBefore); frame <= at + kAfter; ++frame) {
    // Whether the pause menu opened at a tap of Pause alone, which comes first.
    std::optional<bool> pausedAlone;
    for (const Input input : kInputs) {
      SCOPED_TRACE(fmt::format("{} in frame {} of {}, which comes in frame {}", NameOf(input), frame,
                               moment.name, at));
      Replay replay(moment, input);
      replay.Game().Frames(frame - 1);
      try {
        replay.Land(input);
        Replay::CheckNoneTwice();
        if (TapsPause(input)) {
          const bool paused = IsPopupOpen("Paused");
          if (pausedAlone.value_or(paused) != paused)
            Fatal("Pause {} beside the thumb", paused ? "opened only" : "was lost");
          pausedAlone = paused;
        }
        // A tap in the frame of a death came before the blow, and the run is decided all the same.
        if (moment.decides && moment.hasCome()) replay.Decided();
        replay.LeadOn(moment.goal);
        if (moment.goal == Goal::Fight && !replay.IsLeaving()) replay.CheckTheStickAnswers();
      } catch (const FatalError& error) {
        ADD_FAILURE() << error.what() << "\n" << replay.Game().Circumstances();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, ChangingFrameTest, testing::Range(0, kMoments),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name;
                           const std::vector<Moment> moments = Moments();
                           for (const char letter : moments.at(info.param).name) {
                             if (std::isalnum(letter)) name += letter;
                           }
                           return name;
                         });

}  // namespace
}  // namespace quarnix
