/*
 * Times frames of a battle that is reached through a real launch and then held at a fixed size.
 * StartQuietRun has to come first, since Populate needs its run for the alien prefab and for the
 * hero whom the aliens target. The horde then closes in for 15 untimed seconds, and a first draw
 * list is built before the loop. Allocations, draw calls and hits are averaged over the timed
 * frames, while the numbers of aliens and orbs are read once at the end.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "battle/alien/SAlien.h"
#include "battle/drops/CollectibleController.h"
#include "battle/player/SPlayer.h"
#include "battle/spawning/SAlienFiller.h"
#include "battle/states/GamePlayState.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/graphics/Graphics.h"
#include "engine/widgets/FloatingStick.h"
#include "playtest/Playtest.h"
#include "scenes/battle/loot/Drops.h"
#include "services/test_tools/Cheat.h"

namespace quarnix {
namespace {

constexpr int kOrbs = 300;
constexpr int kAlienCodes[] = {1000, 1001, 1004, 2009, 3012, 5007};
constexpr SkillType kSkills[] = {SkillType::Dagger,  SkillType::Guardian,   SkillType::MagneticField,
                                 SkillType::Thunder, SkillType::WhiteDrone, SkillType::ExplosionRocket};
/// Enough to outlast any benchmark, so that the horde keeps its size.
constexpr float kAlienHealth = 1e12f;
constexpr double kSecondsToPack = 15;

/// Evenly spread points of a sunflower with an empty middle.
Vec3 Spiral(int index, float innerRadius, float spacing) {
  // Squared, the radius grows by the same amount with each index, which keeps the density even
  // outside the empty middle. With an inner radius of 2 and a spacing of 0.5, index 0 lies at 2
  // and index 299 at about 8.9.
  constexpr float kGoldenAngle = 137.5f;
  return DirectionOf(kGoldenAngle * float(index)) *
         std::hypot(innerRadius, spacing * std::sqrt(float(index)));
}

/// The first launch's run, with its clock and spawners stopped and a hero who neither dies nor levels up.
GamePlayState& StartQuietRun(Playtest& playtest) {
  playtest.Launch();
  if (!playtest.WaitUntil([] { return CurrentScene().Find<FloatingStick>() != nullptr; }))
    Fatal("no run began");
  playtest.Wait(2);
  // A touch without a direction, so the run gets its first touch and the hero is not steered
  // anywhere.
  playtest.HoldStick({0, 0});
  playtest.Frames(2);

  GamePlayState& run = *CurrentScene().Find<GamePlayState>();
  run.timeCounter.StopCounting();
  run.alienController.StopSpawning();
  run.alienFiller->SetEnabled(false);
  run.player->levelUpHandler.enabled = false;
  ServiceAccess::GameInstance().cheat->enablePlayerImmortal = true;
  return run;
}

void Populate(GamePlayState& run, int aliens) {
  SGameInstance& game = ServiceAccess::GameInstance();
  for (int i = 0; i < aliens; ++i) {
    SAlien& alien = *Instantiate(run.alienController.alienPrefab, {.position = Spiral(i, 2, 0.5f)});
    game.AddAlien(alien);
    alien.SetTarget(run.player->Object());
    // The codes take turns, so 300 aliens make 50 of each of the six.
    alien.ChangeType(kAlienCodes[size_t(i) % std::size(kAlienCodes)]);
    // Set after the type, so that no health that comes with a type can replace it. The object is
    // switched on last, when its target, type and health are in place.
    alien.alienProperties.health = kAlienHealth;
    alien.Object().SetActive(true);
  }

  const Template<SExpItem> orbPrefab = MakeCollectibleController()->expItemPrefab;
  for (int i = 0; i < kOrbs; ++i) {
    SExpItem& orb = *Instantiate(orbPrefab, {.position = Spiral(i, 3, 0.45f)});
    game.AddExp(orb);
    orb.Object().SetActive(true);
  }

  for (const SkillType skill : kSkills) game.gameEvent->OnSkillChestAcquired(skill, kMaxSkillLevel + 1);
}

/// A whole frame of the real battle, up to the finished draw list, with a horde packed round the hero.
void Horde(benchmark::State& state) {
  Playtest playtest;
  Populate(StartQuietRun(playtest), int(state.range(0)));
  playtest.Wait(kSecondsToPack);
  GetGraphics().BuildDrawList();

  size_t drawCalls = 0, hits = 0;
  Ref<SGameInstance> game = ServiceAccess::GameInstance();
  // Added only after the packing, so that hits from those 15 seconds are not counted.
  game->gameEvent->OnAlienTakeDamage.Add(game, [&hits] { ++hits; });
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    playtest.Frame();
    drawCalls += GetGraphics().BuildDrawList().Batches().size();
  }
  const std::uint64_t allocations = AllocationCount() - allocationsBefore;

  constexpr auto kPerFrame = benchmark::Counter::kAvgIterations;
  // Divides a total by the number of iterations: 4500 hits in 300 frames are reported as 15.
  state.counters["allocations"] = {double(allocations), kPerFrame};
  state.counters["drawCalls"] = {double(drawCalls), kPerFrame};
  state.counters["hits"] = {double(hits), kPerFrame};
  state.counters["aliens"] = game->numberOfActiveAliens;
  state.counters["orbs"] = game->currentNumberOfActiveExps;
}

BENCHMARK(Horde)->Name("Frame/Horde")->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnix
