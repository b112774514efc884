/*
 * Gives five worn items their powers from tier 4 up. The gloves only set a number, while the
 * others answer kills, bosses or hits. Effects that last for a time are coroutines, which undo
 * their own changes after the wait.
 */
#include "equipment/effects/MarsEffects.h"

#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"

namespace quarnix {
namespace {

constexpr int kKillsPerCooldownPoint = 200;

constexpr int kHealsPerCycle = 6;
constexpr Wait kRecoveryDelay = GameSeconds(5);
constexpr float kAlienWeakening = 0.2f, kFuryFactor = 1.2f;
constexpr Wait kAlienDamageDecreasementEffectDlay = GameSeconds(5),
               kDamageIncreasementEffectDelay = GameSeconds(3);

}  // namespace

void MarsGloves::Tier4() { playerProperties.addtionalDamageToBossMultiply = 0.2f; }
void MarsGloves::Tier5() { playerProperties.addtionalDamageToBossMultiply = 0.5f; }

void MarsBelt::Tier4() {
  maxDecreasement_ = 10;
  Register();
}

void MarsBelt::SubscribeListener() { Events().OnAlienDie.Add(this, &MarsBelt::OnEveryAlienDie); }

void MarsBelt::OnEveryAlienDie() {
  if (!IsKillMilestone(kKillsPerCooldownPoint)) return;
  float& reduction = playerProperties.marsBeltCooldownPercentage;
  // Each 200th kill adds one point, up to a cap of 10, or 30 once Tier5 has raised it.
  reduction = std::min(reduction + 1, maxDecreasement_);
}

void HealCycleEffect::Tier4() {
  healthMultiply = 0.03f;
  Register();
}

Routine HealCycleEffect::RecoveryRoutine() {
  if (euphoric) euphoric->StartEffect();
  for (int heal = 0; heal < kHealsPerCycle; ++heal) {
    // The wait comes before each heal, so a full cycle takes 30 seconds and at a share of 0.03
    // restores up to 18 percent of the maximum health.
    co_yield kRecoveryDelay;
    player.recovery.Recover(playerProperties.maxHealth * healthMultiply);
  }
  if (euphoric) euphoric->StopEffect();
}

void MarsHelmet::SubscribeListener() {
  Events().OnBossDefeated.Add(this, [this] { OnBossDefeated(); });
}

void MarsHelmet::OnBossDefeated() {
  // A restart would drop the heals still to come and begin with a new wait.
  if (!IsHealing()) RestartCycle();
}

void MarsSuit::SubscribeListener() {
  const auto restart = [this] { RestartCycle(); };
  Events().OnBossDefeated.Add(this, restart);
  Events().OnMiniBossDie.Add(this, restart);
}

// The base class is built first, so `playerProperties` is already bound when the boost takes its
// reference to the damage.
MarsBoots::MarsBoots() : boost_(playerProperties.damage) {}

void MarsBoots::Tier5() { Events().OnAlienDie.Add(this, &MarsBoots::OnEveryAlienDie); }

void MarsBoots::SubscribeListener() {
  player.damageReceiver.OnCharacterTakeDamage.Add(this, &MarsBoots::OnEveryDamageTaked);
}

void MarsBoots::OnEveryDamageTaked() {
  if (decreasementRoutineEnable)
    RestartCoroutine(alienDamageDecreasementCoroutine_, AlienDamageDecreasementRoutine());
}

void MarsBoots::OnEveryAlienDie() {
  if (increasementRoutineEnable) RestartCoroutine(damageIncreasementCoroutine_, DamageIncreasementRoutine());
}

Routine MarsBoots::AlienDamageDecreasementRoutine() {
  // With the flag off, further hits during the five seconds neither restart nor prolong the
  // effect.
  decreasementRoutineEnable = false;
  playerProperties.alienDamageDecreasement = kAlienWeakening;
  shieldEffect_->StartEffect();
  co_yield kAlienDamageDecreasementEffectDlay;
  playerProperties.alienDamageDecreasement = 0;
  shieldEffect_->StopEffect();
  decreasementRoutineEnable = true;
}

Routine MarsBoots::DamageIncreasementRoutine() {
  increasementRoutineEnable = false;
  // A damage of 50 becomes 60 and returns to 50. If something else doubles it to 120 meanwhile,
  // End leaves 100.
  boost_.Begin(kFuryFactor);
  co_yield kDamageIncreasementEffectDelay;
  boost_.End();
  increasementRoutineEnable = true;
}

}  // namespace quarnix
