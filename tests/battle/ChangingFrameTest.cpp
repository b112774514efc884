// Every input that a player can make, landed in each frame around a moment at which the run changes state,
// must lead on: to the result screen once the run is decided, and back into the fight otherwise.

#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/alien/SNewBoss.h"
#include "battle/drops/CollectibleController.h"
#include "battle/drops/Item.h"
#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "battle/states/GameWinState.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/Inspector.h"
#include "skills/level_up/SBonusUpgrade.h"
#include "support/RunSetups.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

enum class Input {
  Pause,
  PauseTwice,
  Suggestion,
  SuggestionTwice,
  PauseAndSuggestion,
  Background,
  TwoFingers,
  /// A pause, and then the way home from its menu.
  Home
};
constexpr Input kInputs[] = {Input::Pause,
                             Input::PauseTwice,
                             Input::Suggestion,
                             Input::SuggestionTwice,
                             Input::PauseAndSuggestion,
                             Input::Background,
                             Input::TwoFingers,
                             Input::Home};

std::string_view NameOf(Input input) {
  constexpr std::string_view kNames[] = {
      "pause",      "two pauses",  "suggestion", "two suggestions", "pause and suggestion",
      "background", "two fingers", "home"};
  return kNames[int(input)];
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
  explicit Replay(const Moment& moment) {
    for (const std::string_view line : moment.lines) PrepareLaunch(game_, line);
    game_.SetPreference("GameStateDataSaved", 1);
    game_.Launch();
    ResumeTheRun(game_);
    pause_ = Screen::Locate("PauseButton");
    suggestion_ = Screen::Locate("SuggestionButton");
    moment.atStart(game_);
  }

  Playtest& Game() { return game_; }

  void Land(Input input) {
    switch (input) {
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
        inspector_.CheckAllIsSaved();
        game_.Foreground();
        return game_.Frame();
      case Input::TwoFingers:
        // Down in this frame and cancelled in the next.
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

 private:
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
  Vec2 pause_{0}, suggestion_{0};
  bool isDecided_ = false, isLeaving_ = false;
};

/// Frames from the first of the fight until the moment has come.
int FramesUntil(const Moment& moment) {
  Replay replay(moment);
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
    for (const Input input : kInputs) {
      SCOPED_TRACE(fmt::format("{} in frame {} of {}, which comes in frame {}", NameOf(input), frame,
                               moment.name, at));
      Replay replay(moment);
      replay.Game().Frames(frame - 1);
      try {
        replay.Land(input);
        Replay::CheckNoneTwice();
        // A tap in the frame of a death came before the blow, and the run is decided all the same.
        if (moment.decides && moment.hasCome()) replay.Decided();
        replay.LeadOn(moment.goal);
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
