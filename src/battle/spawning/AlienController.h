#pragma once

#include <optional>

#include "battle/spawning/AlienCrowdSpawner.h"
#include "battle/spawning/AlienEventSpawner.h"
#include "battle/spawning/AlienSpawner.h"

namespace quarnix {

/// The ids that a step of a chapter's timeline may hold. Ranges of them stand for bosses and mini bosses.
struct TimelineEvent {
  static constexpr int kCrowd = 1, kZoomOut = 2, kColumns = 3, kCrowdWaves = 11, kHalveDelay = 14;
};

/// Plays a chapter's timeline: it owns the pools of aliens and the spawners that draw on them.
class AlienController : public ClassInstanceCore {
 public:
  Template<SAlien> alienPrefab, linearMoveAlienPrefab;
  Template<SMiniBoss> miniBossPrefab;

  /// The spawners are there from `Init` on.
  std::optional<AlienSpawner> alienSpawner;

  void Init(SceneObject& target, int chapter);
  /// Replays the zooms of a resumed run.
  void ResolveGameStateData();

  /// Takes a step's aliens, pace and events.
  void ApplyStep(int step);
  void TriggerEvent(int id);

  void StartSpawning() { alienSpawner->StartSpawning(); }
  void StopSpawning() { alienSpawner->StopSpawning(); }

 private:
  void ChangeZombieType(int step);
  void CheckSpawnSpeed(int step);
  void CheckEvent(int step);
  void ChangeNumberOfAlienPerSpawn(int step);

  void SummonBoss(int type, bool isLastBoss);
  void ReduceSpawnSpeedByHalf();
  void StopAllActiveAliensBehaviour() { RestartCoroutine(snowflakeCoroutine_, Freeze()); }
  Routine Freeze();

  UStaticPool<SAlien> alienPool_, linearMoveAlienPool_;
  UStaticPool<SMiniBoss> miniBossPool_;
  std::optional<AlienEventSpawner> alienEventSpawner_;
  std::optional<AlienCrowdSpawner> alienCrowdSpawner_;
  RoutineHandle snowflakeCoroutine_;
  int chapter_ = 1;
};

}  // namespace quarnix
