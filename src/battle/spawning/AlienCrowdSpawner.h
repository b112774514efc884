#pragma once

#include "core/ClassInstanceCore.h"
#include "core/Pool.h"
#include "data/config/BattleTypes.h"

namespace quarnix {

class SAlien;

/// Sends columns of fast aliens straight across the player's path.
class AlienCrowdSpawner : public ClassInstanceCore {
 public:
  AlienCrowdSpawner(Ref<SceneObject> target, UStaticPool<SAlien>& linearMoveAlienPool, SceneType sceneType)
      : target_(std::move(target)), linearMoveAlienPool_(linearMoveAlienPool), sceneType_(sceneType) {}

  void TriggerSpawnEvent() { StartCoroutine(SpawnPasses()); }

 private:
  Routine SpawnPasses();
  void SpawnPass();
  /// Two columns that brush past the player from opposite sides.
  Routine SpawnInParallel(Vec3 player, Vec3 origin);
  /// Two columns whose paths cross where the player stood.
  Routine SpawnInCross(Vec3 player, Vec3 origin);
  void SpawnCrowd(Vec3 direction, Vec3 position);

  Ref<SceneObject> target_;
  UStaticPool<SAlien>& linearMoveAlienPool_;
  SceneType sceneType_;
};

}  // namespace quarnix
