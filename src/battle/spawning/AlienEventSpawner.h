#pragma once

#include <vector>

#include "core/ClassInstanceCore.h"
#include "core/Pool.h"

namespace quarnix {

class SMiniBoss;
class SNewBoss;

/// Brings in bosses and mini bosses, and tells when the last boss on the field has fallen.
class AlienEventSpawner : public ClassInstanceCore {
 public:
  AlienEventSpawner(Ref<SceneObject> target, UStaticPool<SMiniBoss>& miniBossPool);

  void SpawnMiniBoss(int type, bool activateSkill);
  /// One boss, or two in a trial that asks for it, after that many seconds of game time.
  void ControlSpawnBoss(int type, bool isLastBoss, float delay);

 private:
  void SpawnBossWithDelay(int type, float delay, bool isLastBoss);
  void SpawnBoss(int type, bool isLastBoss);
  void RemoveBossFromList(SNewBoss& boss);

  Ref<SceneObject> target_;
  UStaticPool<SMiniBoss>& miniBossPool_;
  std::vector<Ref<SNewBoss>> listBoss_;
};

}  // namespace quarnix
