#pragma once

#include <vector>

#include "core/ClassInstanceCore.h"
#include "core/Pool.h"

namespace quarnix {

class SAlien;

/// Puts ordinary aliens around the player: the steady stream, the rushes, and the filling up to a minimum.
class AlienSpawner : public ClassInstanceCore {
 public:
  static constexpr float kFirstSpawnRange = 13;

  std::vector<int> availableTypes;

  AlienSpawner(Ref<SceneObject> target, UStaticPool<SAlien>& alienPool);

  /// Counts the active aliens afresh from zero.
  void StartSpawning();
  /// Rushes and filling go on.
  void StopSpawning();
  bool IsSpawnning() const { return spawningRoutine_.IsRunning(); }
  /// From the stream's next wait.
  void ChangeSpawnDelayTime(float seconds) { currentSpawnDelay_ = seconds; }
  float CurrentSpawnDelay() const { return currentSpawnDelay_; }
  void IncreaseSpawnRange();

  /// Spawns until that many aliens are active, in place of any filling that still runs.
  void StartFillingSpawn(int amount) { RestartCoroutine(fillingSpawnRoutine_, Fill(amount)); }
  void StopFillingSpawn() { fillingSpawnRoutine_.Stop(); }

  void StartSpawnAliensInCrowd();
  void StartSpawnAliensInCrowdByWaves();

 private:
  Routine Stream();
  Routine Fill(int amount);
  Routine Rush(int waves);
  SAlien& Spawn(int type);

  Ref<SceneObject> target_;
  UStaticPool<SAlien>& alienPool_;
  RoutineHandle spawningRoutine_, fillingSpawnRoutine_;
  float currentSpawnDelay_ = 1;
  float alienSpawnRange_ = kFirstSpawnRange;
  int maxNumberOfActiveAliens_;
};

/// Gives a pooled alien its type, sets it on the target and places it at that range. It is left hidden.
void PrepareAlien(SAlien& alien, int type, SceneObject& target, float range);

/// The pool's next alien, prepared. The caller shows it.
template <class Alien>
Alien& GetAlienFromPool(UStaticPool<Alien>& pool, int type, SceneObject& target, float range) {
  Alien& alien = *pool.GetObject();
  PrepareAlien(alien, type, target, range);
  return alien;
}

}  // namespace quarnix
