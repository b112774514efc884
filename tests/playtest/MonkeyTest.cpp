/*
 * Checks the monkey and its inspector from both sides: a sabotaged game must yield a fault whose
 * text names the harm, and a properly resumed run must yield none. The harm enters through a
 * component added to the "Main" scene, which repeats it at every frame.
 */
#include <gmock/gmock.h>

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "playtest/Playtest.h"
#include "playtest/monkey/Inspector.h"
#include "playtest/monkey/Monkey.h"
#include "support/RunSetups.h"

namespace quarnix {
namespace {

constexpr std::uint64_t kMidGameSeed = 1;

/// Does its harm at every frame of "Main".
struct Saboteur : Component {
  explicit Saboteur(void (*harm)()) : harm(harm) {}
  void OnFrame() override { harm(); }

  void (*harm)();
};

SDataController& Data() { return *SDataController::Find(); }

TEST(MonkeyTest, FindsEachKindOfFault) {
  const std::pair<void (*)(), std::string_view> kCases[] = {
      {[] { Fatal("a broken invariant"); }, "a broken invariant"},
      {[] { LogError("something odd"); }, "something odd"},
      {[] { Data().SetGem(-1); }, "collectible 2 stands at -1"},
      {[] {
         Data().GetGameData().equipments.collection.push_back(std::make_shared<Equipment>());
         Data().SaveData();
       },
       "reads back as"},
      {[] {
         for (SceneObject* root : CurrentScene().Roots()) {
           if (Widget* widget = root->Get<Widget>()) widget->takesTaps = false;
         }
       },
       "no way out"},
  };
  for (const auto& [harm, fault] : kCases) {
    Playtest game(1, {}, [harm = harm] {
      SceneCatalog scenes = GameScenes();
      auto& build = std::ranges::find(scenes, "Main", &SceneDefinition::name)->build;
      // The scene's own build is captured by value before it is replaced. Captured by reference,
      // the new function would call itself without end.
      build = [harm, build](Scene& scene) {
        build(scene);
        scene.Create("Saboteur").Add<Saboteur>(harm);
      };
      return scenes;
    });
    // Without a fault the text is "none", which holds none of the expected words, so the case
    // fails readably.
    EXPECT_THAT(LetMonkeyPlay(game, kMidGameSeed, 0.2).fault.value_or("none"), testing::HasSubstr(fault));
  }
}

TEST(MonkeyTest, HoldsAResumedRunToWhatATripToTheBackgroundSaved) {
  Playtest game;
  game.PatchSave(R"({"firstTimeOpen":true,"gameStateData":{"currentChapter":1,"currentTotalSeconds":130,)"
                 R"("isResumeFromLastPlay":true}})");
  game.SetPreference("GameStateDataSaved", 1);
  const Inspector inspector(game);
  const auto resume = [&game] {
    game.Launch();
    ResumeTheRun(game);
  };
  resume();
  game.Wait(1);
  // The trip writes between two frames, and the hero gains experience before the next frame is seen.
  game.Background();
  // These 14 points come after the save was written, so the live run is ahead of it when the game
  // is killed. The resumed run must be measured against the save and not against the last state
  // seen alive.
  ServiceAccess::GameInstance().player->levelUpHandler.ExpAcquired(14);
  game.Foreground();
  game.Kill();
  EXPECT_NO_THROW(resume());
}

}  // namespace
}  // namespace quarnix
