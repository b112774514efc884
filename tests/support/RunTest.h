#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "battle/alien/SAlien.h"
#include "battle/arena/ThemeController.h"
#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "playtest/Playtest.h"

namespace quarnix {

struct RunOptions {
  /// The latest that is unlocked, too.
  int chapter = 1;
  /// The hero can neither be hurt nor level up, so that nothing stops the clock.
  bool undisturbed = true;
  /// False lets time run without the first touch of the stick, which is what hands out the skills.
  bool armed = true;
};

/// The real game, taken into a battle.
class RunTest : public testing::Test, public Playtest, public ServiceAccess, public Trackable {
 protected:
  using Playtest::Playtest;

  /// Launches, starts a run from the home screen and touches the stick, so that time is running.
  void StartRun(const RunOptions& options = {}) {
    PatchSave(fmt::format(R"({{"firstTimeOpen":true,"lastestUnlockedChapter":{}}})", options.chapter));
    LaunchIntoMain();
    EnterBattle(YuxoMessageType::OnPlayButtonClicked, options);
  }

  /// Leaves the home screen before it has shown any popup.
  void EnterBattle(YuxoMessageType message, const RunOptions& options = {}) {
    Frames(2);
    GetMessageManager().SendMessage({message});
    Frames(2);
    Hero().damageReceiver.isAttackable = Hero().levelUpHandler.enabled = !options.undisturbed;
    if (options.armed) Events().OnJoystickTouched();
    GetTime().SetScale(1);
    Frame();
  }

  void KillIfRunning() {
    if (IsRunning()) Kill();
  }

  /// Makes chapter 1 the only chapter. The fields are those of the table, without the braces.
  /// Every chapter, the day's challenge too, has this timeline.
  void SetTimeline(SceneType shape, std::string_view fields) {
    const std::vector chapters(ThemeController::kChallengeChapter,
                               fmt::format(R"({{"chapterType":{},{}}})", ToInt(shape), fields));
    PatchTable("chapter_config", fmt::format(R"({{"chapterConfigs":[{}]}})", fmt::join(chapters, ",")));
  }

  /// An arena in which nothing appears unless the test asks for it.
  void SetEmptyTimeline(SceneType shape = SceneType::Unlimited) {
    SetTimeline(
        shape,
        R"("timeLine":[0,600],"delay":[0,0],"numberOfAliens":[1,1],"monsterTypes":["1000","1000"],"events":["",""])");
    SwitchFillerOff();
  }

  void SwitchFillerOff() {
    PatchTable("minimum_alien_config", R"({"minimumNumberOfAliensByMinutes":["0 0"]})");
  }

  static GamePlayState& Battle() { return *CurrentScene().Find<GamePlayState>(); }
  static SPlayer& Hero() { return *GameInstance().player; }
  static GameData& Save() { return DataController().GetGameData(); }
  static GameStateData& Run() { return *DataController().GetGameStateData(); }

  /// The active components of that class anywhere in the scene.
  template <class T>
  static std::vector<Ref<T>> Active() {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : CurrentScene().Roots()) {
      for (const Ref<T>& component : root->GetAllInChildren<T>()) {
        if (component->Object().IsActiveInHierarchy()) found.push_back(component);
      }
    }
    return found;
  }
};

}  // namespace quarnix
