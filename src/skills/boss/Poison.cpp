/*
 * Swamps open in rounds around the hero while a trail of puddles follows the boss, and both draw
 * their objects from pools. The skill's coroutine places the swamps one by one, waits out the
 * cooldown and repeats; the trail runs an endless coroutine of its own whenever it is enabled.
 * Swamps and puddles get their damage just before launch.
 */
#include "skills/boss/Poison.h"

#include "battle/arena/NeighbourPositions.h"
#include "core/SGameInstance.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/math/Random.h"
#include "skills/SkillObjects.h"

namespace quarnix {
namespace {

constexpr float kNearestSwamp = 4, kFurthestSwamp = 10;
constexpr int kPuddles = 70, kPuddlePoolStep = 30;

}  // namespace

void SPoisonSwamRedState::OnEnabled() {
  DelayCall({this, [this] { Next(); }}, GameSeconds(kWarningSeconds));
}

void SPoisonSwamDamageState::ActiveSwam() {
  swam->Play();
  attacker->SetActive(true);
}

void SPoisonTrail::OnCreated() {
  delay_ = GameSeconds(attackerSpawnDelay);
  attackerPool_ = UDynamicPool<SDpsAttacker>(attacker, {.appendNumbers = kPuddlePoolStep});
  attackerPool_.CreateObjects(kPuddles);
}

void SPoisonTrail::OnDestroyed() {
  // The pool was built without a parent, so the puddles are destroyed here one by one.
  for (const auto& puddle : attackerPool_.GetAllObjects()) puddle->Object().Destroy();
}

Routine SPoisonTrail::Drip() {
  for (;;) {
    const auto puddle = attackerPool_.GetObject();
    puddle->dpsProperties->damage = power;
    Launch(*puddle, Position());
    if (useUpdateDelay) delay_ = GameSeconds(attackerSpawnDelay);
    co_yield delay_;
  }
}

void SPoisonState::SpawnSkillObjects() {
  poisonSwamPool_ = MakePool(poisonSwam, {.growStep = 10, .readyMade = 20});
  Instantiate(poisonTrail, {.parent = bossTransform.Get(), .position = Vec3(0)});
}

Routine SPoisonState::SkillCoroutine() {
  for (;;) {
    // Read once per round, so its swamps all surround the spot where the hero stood when the round
    // began.
    const Vec3 centre = Player().Position();
    for (int i = 0; i < number; ++i) {
      const auto swamp = poisonSwamPool_.GetObject();
      const float distance = RulesRandom().Range(kNearestSwamp, kFurthestSwamp);
      swamp->SetPower(power);
      Launch(*swamp, centre + GameInstance().neighbourPositions->GetNeighbourPos(distance));
      co_yield kShootingDelay;
    }
    co_yield coolDownDelay;
  }
}

}  // namespace quarnix
