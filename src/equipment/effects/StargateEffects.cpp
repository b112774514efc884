/*
 * Sets the hero's numbers in playerProperties tier by tier and ties some of the items to battle
 * events. The helmet answers damage; the suit and the boots answer alien deaths. Timed effects are
 * coroutines that switch a boost on, wait, and switch it off, each with a handle kept in its item
 * so that a new trigger restarts it. Tier methods assign rather than add, so a later tier's value
 * replaces the earlier one.
 */
#include "equipment/effects/StargateEffects.h"

#include <array>

#include "battle/player/SPlayer.h"
#include "battle/player/SPlayerMovementController.h"
#include "core/GameEvent.h"

namespace quarnix {
namespace {

/// Shares of the maximum health.
constexpr std::array kHealthThresolds{0.7f, 0.5f, 0.3f};
constexpr Wait kEffectDuration = GameSeconds(3);
constexpr float kBlastReach = 4;

constexpr int kKillsPerHeal = 500;

constexpr int kKillsPerSprint = 200;
constexpr float kSprintFactor = 1.3f;
constexpr Wait kSpeedBoostDuration = GameSeconds(5);

}  // namespace

void StargateGloves::Tier4() {
  playerProperties.criticalRate = 5;
  playerProperties.criticalPercentage = 10;
}

void StargateGloves::Tier5() { playerProperties.criticalPercentage = 50; }

void StargateBelt::Tier4() {
  playerProperties.auraDamageMultiply = 0.05f;
  Register();
}

void StargateBelt::Tier5() { playerProperties.auraDamageMultiply = 0.1f; }

StargateHelmet::StargateHelmet() : boost_(playerProperties.damage) {}

void StargateHelmet::Tier4() {
  playerProperties.stargateCooldownDamageMultiply = 30;
  Register();
}

void StargateHelmet::Tier5() { playerProperties.stargateCooldownDamageMultiply = 50; }

void StargateHelmet::SubscribeListener() {
  player.damageReceiver.OnCharacterTakeDamage.Add(this, &StargateHelmet::OnEveryDamageTaked);
}

void StargateHelmet::OnEveryDamageTaked() {
  // Has to come before the lookup below: after the third mark the index equals the array's size
  // and would read past its end.
  if (currentThresold_ == kHealthThresolds.size()) return;
  // One hit passes one mark at most. A fall from full health to 25 of 100 passes 0.7 alone; the
  // next two hits then pass 0.5 and 0.3. Healing does not bring a mark back, since the index only
  // grows.
  if (playerProperties.health / playerProperties.maxHealth >= kHealthThresolds[currentThresold_]) return;
  ++currentThresold_;
  player.movementComponent->AddExplosionForce(kBlastForce, player.Position(), kBlastReach);
  RestartCoroutine(stargateCoroutine_, StargateEffectRoutine());
}

Routine StargateHelmet::StargateEffectRoutine() {
  playerProperties.stargateEffectTriggered = true;
  boost_.Begin(1 + playerProperties.stargateCooldownDamageMultiply / 100);
  hexaGlowing_->StartEffect();
  // The flag, the boost and the glow stay on through this wait and are undone together after it.
  co_yield kEffectDuration;
  playerProperties.stargateEffectTriggered = false;
  boost_.End();
  hexaGlowing_->StopEffect();
}

void StargateSuit::Tier4() { playerProperties.stargateRecoveryPowerPercentage = 20; }

void StargateSuit::SubscribeListener() { Events().OnAlienDie.Add(this, &StargateSuit::OnEveryAlienDie); }

void StargateSuit::OnEveryAlienDie() {
  if (IsKillMilestone(kKillsPerHeal)) player.recovery.RecoverFivePercent();
}

StargateBoots::StargateBoots() : boost_(playerProperties.speed) {}

void StargateBoots::Tier5() { playerProperties.immortalWithBullets = true; }

void StargateBoots::SubscribeListener() { Events().OnAlienDie.Add(this, &StargateBoots::OnEveryAlienDie); }

void StargateBoots::OnEveryAlienDie() {
  if (IsKillMilestone(kKillsPerSprint)) RestartCoroutine(speedBoostCoroutine_, SpeedBoost());
}

Routine StargateBoots::SpeedBoost() {
  boost_.Begin(kSprintFactor);
  co_yield kSpeedBoostDuration;
  boost_.End();
}

}  // namespace quarnix
