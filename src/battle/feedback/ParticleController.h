#pragma once

#include "core/ClassInstanceCore.h"
#include "core/Pool.h"
#include "engine/animation/Animator.h"

namespace quarnix {

class SNewBoss;

/// Plays a puff of smoke where an alien fell, and a large one where a boss's body lay.
class ParticleController : public ClassInstanceCore {
 public:
  void Init();
  void CreateParticleObjects();

  /// It must hide itself once it has played.
  Template<Animator> smoke;
  Vec3 offset{0, 0.5f, 0};

 private:
  void SpawnSmokeParticle(Vec3 position) { Puff(position, 1); }
  void SpawnBossSmokeParticle(SNewBoss& boss);
  void Puff(Vec3 position, float scale);

  UDynamicPool<Animator> smokePool_;
};

}  // namespace quarnix
