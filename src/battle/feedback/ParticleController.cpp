/*
 * Answers alien and boss deaths with pooled puffs of smoke. Init must come before
 * CreateParticleObjects, because it assigns the pool that the latter fills.
 */
#include "battle/feedback/ParticleController.h"

#include "battle/alien/SNewBoss.h"
#include "core/GameEvent.h"

namespace quarnix {
namespace {

constexpr int kPuffsAtStart = 70;
constexpr int kPuffGrowth = 10;
constexpr float kBossPuffScale = 2.3f;

}  // namespace

void ParticleController::Init() {
  smokePool_ = UDynamicPool<Animator>(smoke, {.appendNumbers = kPuffGrowth});
  Events().OnAlienDie.Add(this, [this](Vec3 position, AlienProperties&) { SpawnSmokeParticle(position); });
  Events().OnBossDestroyed.Set(this, &ParticleController::SpawnBossSmokeParticle);
}

void ParticleController::CreateParticleObjects() { smokePool_.CreateObjects(kPuffsAtStart); }

void ParticleController::SpawnBossSmokeParticle(SNewBoss& boss) { Puff(boss.Position(), kBossPuffScale); }

void ParticleController::Puff(Vec3 position, float scale) {
  SceneObject& puff = smokePool_.GetObject()->Object();
  puff.SetPosition(position + offset);
  // Puffs are reused, so the scale is set even when it is 1; otherwise a small puff could keep a
  // boss's 2.3.
  puff.SetLocalScale(scale);
  puff.SetActive(true);
}

}  // namespace quarnix
