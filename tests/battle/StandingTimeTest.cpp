// On a machine that cannot keep up, a frame lasts up to a tenth of a second and its physics runs in several
// steps. A step in which the game stops time, with a level-up, a chest, a death or a revive offer, must be
// the last of its frame: the hero can do nothing about what the rest of the frame would bring.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/drops/CollectibleController.h"
#include "battle/drops/Item.h"
#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "playtest/Playtest.h"
#include "playtest/autoplay/Autoplayer.h"

namespace quarnix {
namespace {

/// In how many frames the steps after the one in which time came to stand have changed each.
struct Tally {
  int hurt = 0, gained = 0, levelUps = 0, kills = 0, deaths = 0;

  bool operator==(const Tally&) const = default;
  std::string ToString() const {
    return fmt::format("{} blows, {} gains of experience, {} level-ups, {} kills and {} deaths", hurt, gained,
                       levelUps, kills, deaths);
  }
};

struct Standing {
  float health = 0, experience = 0;
  int levelUps = 0, kills = 0, deaths = 0;

  static Standing Now() {
    const SPlayer& hero = *ServiceAccess::GameInstance().player;
    const GameStateData& run = *ServiceAccess::DataController().GetGameStateData();
    return {hero.playerProperties.health, hero.levelUpHandler.currentExp, hero.levelUpHandler.numberOfLevelUp,
            run.totalDefeatedAliens, run.dieTime};
  }
};

class StandingProbe : public Component {
 public:
  /// After every frame.
  void EndFrame() {
    const bool running = GetTime().Scale() > 0;
    stops += std::exchange(wasRunning_, running) && !running;
    if (!std::exchange(hasStood_, false)) return;
    const Standing now = Standing::Now();
    tally.hurt += now.health < then_.health;
    tally.gained += now.experience > then_.experience;
    tally.levelUps += now.levelUps > then_.levelUps;
    tally.kills += now.kills > then_.kills;
    tally.deaths += now.deaths > then_.deaths;
  }

  Tally tally;
  /// The frames in which time came to stand.
  int stops = 0;

 private:
  /// A step after a level-up of the same frame comes after time stood, whether the level-up has stopped it
  /// yet or only its menu will.
  void OnPhysicsStep(float /*seconds*/) override {
    const Standing now = Standing::Now();
    if (std::exchange(frame_, GetTime().Frame()) != frame_) levelUpsBefore_ = now.levelUps;
    const bool levelledUp = now.levelUps > levelUpsBefore_;
    if (!hasStood_ && (GetTime().Scale() == 0 || levelledUp)) {
      hasStood_ = true;
      then_ = now;
    }
  }

  bool hasStood_ = false, wasRunning_ = false;
  Standing then_;
  std::int64_t frame_ = -1;
  int levelUpsBefore_ = 0;
};

struct Fight {
  std::string_view name;
  std::string_view player;
  /// The hero stands still in the horde.
  bool idle;
  bool throwsChests;
};

/// Throws a skill chest at the hero's feet, which it picks up a few steps later.
void ThrowChest() {
  const Vec3 feet = ServiceAccess::GameInstance().player->Position();
  CurrentScene().Find<GamePlayState>()->collectibleController->SpawnskillChest(feet);
  for (const SceneObject* root : CurrentScene().Roots()) {
    for (const Ref<Item>& item : root->GetAllInChildren<Item>()) {
      if (item->Object().IsActiveInHierarchy() && item->Object().Name() == "SkillChest")
        item->ActiveTransition();
    }
  }
}

TEST(StandingTimeTest, NothingMovesOnInTheFrameAfterTimeHasComeToStand) {
  // Level-ups as the hero gathers, a revive offer as the hero falls, and chests that open in the horde, at
  // frames of a tenth of a second.
  const Fight setups[] = {
      {"level-ups", R"({"baseHealth":100000,"levelExperience":[2,3,3,4,4,5]})", false, false},
      {"a revive offer", R"({"baseHealth":1,"baseDamage":1,"levelExperience":[1000000]})", true, false},
      {"chests", R"({"baseHealth":100000,"levelExperience":[1000000]})", true, true},
  };
  constexpr int kSeeds = 3;
  constexpr double kFightSeconds = 40, kChestSeconds = 2;
  for (const Fight& setup : setups) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(fmt::format("{}, seed {}", setup.name, seed));
      Playtest game(seed, {.screenWidth = 270, .screenHeight = 480, .slowFrameSeconds = Time::kLongestFrame});
      game.PatchTable("player_config", setup.player);
      game.SetPreference("FirstTimeDie", 1);
      EnterChapter(game, 1);
      const Ref<StandingProbe> probe = CurrentScene().Create("StandingProbe").Add<StandingProbe>();
      double nextChest = 0;
      game.afterFrame = [&] {
        if (!probe) return;
        probe->EndFrame();
        if (!setup.throwsChests || GetTime().Scale() == 0 || GetTime().Now() < nextChest) return;
        nextChest = GetTime().Now() + kChestSeconds;
        ThrowChest();
      };
      Autoplayer(game, setup.idle).Play(kFightSeconds);
      game.afterFrame = nullptr;
      ASSERT_TRUE(probe);
      EXPECT_GT(probe->stops, 0);
      EXPECT_EQ(probe->tally, Tally{}) << probe->tally.ToString();
    }
  }
}

}  // namespace
}  // namespace quarnix
