/*
 * Spawns blasts in answer to game events. The hero's blast is instantiated each time, while alien
 * blasts come from a pool because many can be needed at once.
 */
#include "battle/damage/ExplosionSpawner.h"

#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"

namespace quarnix {
namespace {

constexpr int kAlienExplosionsAtStart = 30;
constexpr int kAlienExplosionGrowth = 5;
constexpr float kAlienExplosionShare = 0.2f;

}  // namespace

// Has to run before CreateObjects, which fills the pool assigned here.
void ExplosionSpawner::Init() {
  alienExplosionPool_ =
      UDynamicPool<SDamageTrigger>(alienExplosion, {.appendNumbers = kAlienExplosionGrowth});
  Events().OnExplosionSpawned.Set(this, &ExplosionSpawner::SpawnExplosion);
  Events().OnExplosionSpawnedWithMessage.Set(this, &ExplosionSpawner::SpawnExplosionWithMessage);
  Events().OnAlienExplosionTriggered.Set(this, &ExplosionSpawner::SpawnAlienExplosion);
}

void ExplosionSpawner::CreateObjects() { alienExplosionPool_.CreateObjects(kAlienExplosionsAtStart); }

void ExplosionSpawner::SpawnExplosionWithMessage(DamageMessage message) {
  Instantiate(explosion, {.position = GameInstance().player->Position()})->args = message;
}

// A pooled blast may carry values from earlier use, so position and power are set before it is
// activated and can touch anything.
void ExplosionSpawner::SpawnAlienExplosion(Vec3 position) {
  const Ref<SDamageTrigger> blast = alienExplosionPool_.GetObject();
  blast->Object().SetPosition(position);
  blast->power = GetPlayerProperties().damage * kAlienExplosionShare;
  blast->Object().SetActive(true);
}

}  // namespace quarnix
