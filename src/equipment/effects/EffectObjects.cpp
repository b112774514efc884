/*
 * Runs the visuals that items put on the hero, and the radiation burst with its damage. A burst
 * goes from trigger to growing sphere to cooldown, and radiationEnable_ stays false from its start
 * until the cooldown ends.
 */
#include "equipment/effects/EffectObjects.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/player/SPlayerMovementController.h"
#include "battle/stats/PlayerProperties.h"
#include "engine/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace quarnix {
namespace {

constexpr float kWideBurstFactor = 1.5f;
constexpr float kBurstPower = 5;
constexpr float kBurstSeconds = 0.3f;
constexpr Wait kEnableDelay = GameSeconds(20);

}  // namespace

void SEffectController::StartEffect() {
  effect->Clear();
  effect->Play();
  isStopped = false;
}

void SEffectController::StopEffect() {
  if (clearWhenStop) effect->Clear();
  effect->Stop();
  isStopped = true;
}

void SDeadlyRadiation::OnCreated() {
  sphereCollider->SetEnabled(false);
  pushBackEnable_ = deadlyRadiationLevel > 1;
  if (pushBackEnable_) radius *= kWideBurstFactor;
  // The size is a diameter: 6 for the default radius of 3, or 9 once level 2 has widened it to
  // 4.5.
  effect->SetStartSize(2 * radius);
}

void SDeadlyRadiation::OnEnabled() { Log("radiation spawned"); }
void SDeadlyRadiation::OnDestroyed() { Log("radiation destroyed"); }

void SDeadlyRadiation::TriggerRadiationEffect() {
  // Tests and clears the flag in one step, so hits during a burst or its cooldown are ignored.
  if (!std::exchange(radiationEnable_, false)) return;
  sphereCollider->SetEnabled(true);
  // Read at each burst, so the power follows the hero's current damage.
  damageTrigger->power = GetPlayerProperties().damage * kBurstPower;
  effect->Clear();
  effect->Play();
  if (pushBackEnable_) radiationRigid->AddExplosionForce(kBlastForce, Object().Position(), radius);
  TweenScale(damageTrigger->Object(), Vec3(0), Vec3(2 * radius),
             {.seconds = kBurstSeconds, .onEnd = {this, &SDeadlyRadiation::StartCooldown}});
}

void SDeadlyRadiation::StartCooldown() {
  // The 20 seconds count from the end of the growth, not from the hit.
  sphereCollider->SetEnabled(false);
  damageTrigger->Object().SetLocalScale(0);
  StartCoroutine(CoolDown());
}

Routine SDeadlyRadiation::CoolDown() {
  co_yield kEnableDelay;
  radiationEnable_ = true;
}

}  // namespace quarnix
