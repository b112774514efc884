#pragma once

#include "battle/damage/SDamageTrigger.h"
#include "core/ClassInstanceCore.h"
#include "core/Pool.h"

namespace quarnix {

/// Sets off the blast around the hero, and the small ones that dying aliens leave.
class ExplosionSpawner : public ClassInstanceCore {
 public:
  void Init();
  void CreateObjects();

  Template<SDamageTrigger> explosion, alienExplosion;

 private:
  void SpawnExplosion() { SpawnExplosionWithMessage({}); }
  void SpawnExplosionWithMessage(DamageMessage message);
  void SpawnAlienExplosion(Vec3 position);

  UDynamicPool<SDamageTrigger> alienExplosionPool_;
};

}  // namespace quarnix
