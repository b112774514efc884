/*
 * Puts pooled aliens on the field through three kinds of coroutine that can run side by side:
 * Stream, Fill and Rush. Each picks from availableTypes and calls Spawn, which takes the pool's
 * next alien, has it prepared while hidden and then shows it. Stream and Fill look at the shared
 * count of active aliens, Rush does not. A change of types or range reaches a running coroutine
 * without a restart.
 */
#include "battle/spawning/AlienSpawner.h"

#include "battle/alien/SAlien.h"
#include "battle/arena/SNewGround.h"
#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/config/GameplayConfig.h"
#include "data/save/GameStateData.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"

namespace quarnix {
namespace {

constexpr int kFirstShootingType = 6000;
constexpr float kRangePerZoom = 3;
constexpr int kAliensPerRush = 100, kWaves = 10;
constexpr Wait kSpawnCrowdDelay = GameSeconds(0.01f), kSpawnCrowdDelayEachWave = GameSeconds(4);

/// Mini bosses, and aliens at the walls of the square arena, can arrive within sight. They grow out of the
/// ground.
void EmergeIfSeen(SceneObject& alien) {
  constexpr Rect kNearScreen{{-0.05f, -0.05f}, {1.05f, 1}};
  if (!kNearScreen.Contains(ServiceAccess::GameInstance().mainCam->WorldToViewport(alien.Position()))) return;
  TweenScale(alien, Vec3(0.1f), Vec3(1), {.seconds = 0.35f, .ease = Ease::OutBack});
}

}  // namespace

void PrepareAlien(SAlien& alien, int type, SceneObject& target, float range) {
  // A ring may hand out one that is still alive, which must start its new life like any other.
  alien.Object().SetActive(false);
  alien.SetTarget(target);
  alien.ChangeType(type);
  alien.Object().SetPosition(
      ServiceAccess::GameInstance().ground->GetAlienSpawnPosition(target.Position(), range));
  // Comes after the placing because it reads the new position to decide whether the alien is in
  // view.
  EmergeIfSeen(alien.Object());
}

AlienSpawner::AlienSpawner(Ref<SceneObject> target, UStaticPool<SAlien>& alienPool)
    : target_(std::move(target)),
      alienPool_(alienPool),
      maxNumberOfActiveAliens_(DataFactory().GetGameplayConfig().maxNumberOfActiveAliens) {}

void AlienSpawner::StartSpawning() {
  GameInstance().numberOfActiveAliens = 0;
  Events().OnAlienCountChange();
  RestartCoroutine(spawningRoutine_, Stream());
  Log("Start spawn alien");
}

void AlienSpawner::StopSpawning() {
  spawningRoutine_.Stop();
  Log("Stop spawn alien");
}

// Two zooms take the range from 13 to 19.
void AlienSpawner::IncreaseSpawnRange() { alienSpawnRange_ += kRangePerZoom; }

void AlienSpawner::StartSpawnAliensInCrowd() { StartCoroutine(Rush(1)); }
void AlienSpawner::StartSpawnAliensInCrowdByWaves() { StartCoroutine(Rush(kWaves)); }

Routine AlienSpawner::Stream() {
  for (;;) {
    co_yield GameSeconds(currentSpawnDelay_);
    // Going on leads back to the wait, so a crowded field skips this batch and is looked at again
    // one delay later. The limit is tested once per batch, not for each alien.
    if (availableTypes.empty() || GameInstance().numberOfActiveAliens > maxNumberOfActiveAliens_) continue;
    for (int i = 0; i < DataController().GetGameStateData()->numberOfAliensSpawned; ++i) {
      const int type = BehaviourUtility::Random(availableTypes);
      SAlien& alien = Spawn(type);
      if (type >= kFirstShootingType) alien.ShootBulletToPlayerWithDelay();
    }
  }
}

Routine AlienSpawner::Fill(int amount) {
  // Once the amount is reached the routine ends, and a later drop in the count does not revive it.
  // No wait falls between this test and the batch, so the random picks find the list filled.
  while (GameInstance().numberOfActiveAliens < amount && !availableTypes.empty()) {
    for (int i = 0; i < DataFactory().GetAmountOfAlienPerSpawn(); ++i)
      Spawn(BehaviourUtility::Random(availableTypes));
    co_yield GameSeconds(DataFactory().GetAlienFillerSpawnSpeed());
  }
}

Routine AlienSpawner::Rush(int waves) {
  for (int wave = 0; wave < waves; ++wave) {
    if (wave > 0) co_yield kSpawnCrowdDelayEachWave;
    for (int i = 0; i < kAliensPerRush && !availableTypes.empty(); ++i) {
      // The first type is read anew for each alien, so a step that changes the list in mid-rush
      // changes the rest of the rush too.
      Spawn(availableTypes.front());
      co_yield kSpawnCrowdDelay;
    }
  }
}

SAlien& AlienSpawner::Spawn(int type) {
  SAlien& alien = GetAlienFromPool(alienPool_, type, *target_, alienSpawnRange_);
  alien.Object().SetActive(true);
  return alien;
}

}  // namespace quarnix
