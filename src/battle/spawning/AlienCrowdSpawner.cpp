/*
 * Plays the columns event as nested coroutines. Three passes start one second apart, and each pass
 * runs a routine of its own that sends two columns, also one second apart, so a pass's second
 * column comes at about the time of the next pass's first. Each column is taken from the shared
 * pool by SpawnCrowd.
 */
#include "battle/spawning/AlienCrowdSpawner.h"

#include "battle/alien/SAlien.h"
#include "battle/arena/SNewGround.h"
#include "core/BehaviourUtility.h"
#include "core/SGameInstance.h"

namespace quarnix {
namespace {

constexpr int kPasses = 3, kCrossRate = 50;
constexpr Wait kCrownSpawnDelay = GameSeconds(1);
constexpr float kStartRange = 20, kParallelTurn = 5, kCrossTurn = 45;

constexpr int kAliensPerColumn = 20, kColumnType = 2;
constexpr float kColumnSpread = 1.5f, kColumnSpeed = 7;

Vec3 GetCrowdSpawnPosition(float range) {
  return {RulesRandom().Range(-range, range), 0, RulesRandom().Range(-range, range)};
}

}  // namespace

Routine AlienCrowdSpawner::SpawnPasses() {
  for (int pass = 0; pass < kPasses; ++pass) {
    SpawnPass();
    co_yield kCrownSpawnDelay;
  }
}

void AlienCrowdSpawner::SpawnPass() {
  const bool hasRoomToCross = sceneType_ == SceneType::Unlimited || sceneType_ == SceneType::SquareArea;
  // No draw is made in other scene types, which get the parallel form.
  const bool crosses = hasRoomToCross && BehaviourUtility::GetTrueByRate(kCrossRate);
  const Vec3 player = target_->Position();
  const Vec3 origin = GameInstance().ground->GetAlienSpawnPosition(player, kStartRange);
  StartCoroutine(crosses ? SpawnInCross(player, origin) : SpawnInParallel(player, origin));
}

Routine AlienCrowdSpawner::SpawnInParallel(Vec3 player, Vec3 origin) {
  const Vec3 way = player - origin;
  SpawnCrowd(Turned(way, kParallelTurn), origin);
  co_yield kCrownSpawnDelay;
  // The second column starts as far beyond the player as the first did before him. With the player
  // at 0 and an origin at z = -20, it starts at z = 20. Both headings are turned the same way, so
  // they stay opposite and pass him on different sides.
  SpawnCrowd(Turned(-way, kParallelTurn), player + way);
}

Routine AlienCrowdSpawner::SpawnInCross(Vec3 player, Vec3 origin) {
  SpawnCrowd(player - origin, origin);
  co_yield kCrownSpawnDelay;
  // The start lies one turned way behind the player's old position, so this column runs through
  // that point as the first does.
  const Vec3 way = Turned(player - origin, kCrossTurn);
  SpawnCrowd(way, player - way);
}

void AlienCrowdSpawner::SpawnCrowd(Vec3 direction, Vec3 position) {
  for (int i = 0; i < kAliensPerColumn; ++i) {
    SAlien& alien = *linearMoveAlienPool_.GetObject();
    // The pool may hand out an alien still in use, so it is hidden while it is set up again.
    alien.Object().SetActive(false);
    alien.Object().SetPosition(position + GetCrowdSpawnPosition(kColumnSpread));
    alien.Object().SetForward(direction);
    alien.ChangeType(kColumnType);
    // Set after ChangeType, so that this speed stands whatever the type brings.
    alien.alienProperties.speed = kColumnSpeed;
    alien.Object().SetActive(true);
  }
}

}  // namespace quarnix
