/*
 * Gives five worn items their powers from tier 4 up. Some powers are plain numbers written into
 * the player's properties as the tier is applied. The others call Register, and then add listeners
 * and spawn their objects when the run starts. The handlers of the belt, hat and shirt use those
 * spawned objects, so they count on InstantiateEffectObject having run before the first event
 * arrives.
 */
#include "equipment/effects/AstronautEffects.h"

#include "battle/player/SPlayer.h"
#include "battle/player/SPlayerMovementController.h"
#include "core/GameEvent.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

constexpr float kSurvivalLossPerHit = 0.1f;
constexpr float kLeastSurvivalBonus = 0.005f;

constexpr int kKillsPerBarrier = 500;
/// How long the strong barrier outlasts its first hit.
constexpr Wait kDisableDelay = GameSeconds(1);

constexpr float kWalkingHealShare = 0.01f;
constexpr double kSecondsBetweenWalkingHeals = 5;

}  // namespace

void AstronautGloves::Tier4() { playerProperties.alienExplosionAfterDie = true; }
void AstronautGloves::Tier5() { playerProperties.doubleExplosionDamage = 2; }

void AstronautBelt::Tier4() {
  additonalDamage_ = 0.2f;
  Register();
}

void AstronautBelt::SubscribeListener() {
  Events().OnBossDefeated.Add(this, [this] { OnBossDefeated(); });
  player.damageReceiver.OnCharacterTakeDamage.Add(this, &AstronautBelt::OnEveryDamageTaked);
}

void AstronautBelt::InstantiateEffectObject() {
  survivalEffect_ = Instantiate(Templates().SurvivalEffect(), {.parent = &player.Object()});
}

void AstronautBelt::OnBossDefeated() {
  // Assigned, not added, so another boss refills the bonus instead of stacking it.
  playerProperties.survivalEffectValue = additonalDamage_;
  survivalEffect_->StartEffect();
}

void AstronautBelt::OnEveryDamageTaked() {
  float& bonus = playerProperties.survivalEffectValue;
  // Each hit takes a tenth of what is left, 0.5 to 0.45 to 0.405, which alone would not end. The
  // floor cuts it to zero, for 0.5 on the 44th hit.
  bonus -= bonus * kSurvivalLossPerHit;
  if (bonus >= kLeastSurvivalBonus) return;
  bonus = 0;
  // Hits without a bonus get here too, so the glow is stopped only if it is on.
  if (!survivalEffect_->isStopped) survivalEffect_->StopEffect();
}

void AstronautHat::Tier4() {
  Register();
  protectiveBarrierLevel_ = 1;
}

void AstronautHat::SubscribeListener() {
  Events().OnAlienDie.Add(this, &AstronautHat::OnEveryAlienDie);
  player.damageReceiver.OnDamageLogicInvoked.Add(this, &AstronautHat::InvokeDamageLogic);
}

void AstronautHat::InstantiateEffectObject() {
  barrierEffect_ = AttachToFollower(Templates().BarrierEffect());
}

void AstronautHat::OnEveryAlienDie() {
  if (IsKillMilestone(kKillsPerBarrier)) TriggerBarrier();
}

void AstronautHat::TriggerBarrier() {
  // A barrier raised during the last one's collapse must cancel that pending call, or it would
  // take the new shield down early.
  collapse_.Stop();
  player.damageReceiver.isShielded = true;
  barrierEffect_->StartEffect();
}

void AstronautHat::InvokeDamageLogic() {
  // At level 2 the first hit starts the countdown, and later hits within that second neither
  // restart nor extend it.
  if (!player.damageReceiver.isShielded || collapse_.IsRunning()) return;
  if (protectiveBarrierLevel_ == 1) {
    DisableBarrier();
  } else {
    collapse_ = DelayCall({this, &AstronautHat::DisableBarrier}, kDisableDelay);
  }
}

void AstronautHat::DisableBarrier() {
  barrierEffect_->StopEffect();
  player.damageReceiver.isShielded = false;
}

void AstronautShirt::Tier4() {
  deadlyRadiationLevel_ = 1;
  Register();
}

void AstronautShirt::SubscribeListener() {
  player.damageReceiver.OnCharacterTakeDamage.Add(this, &AstronautShirt::OnEveryDamageTaked);
}

void AstronautShirt::InstantiateEffectObject() {
  deadlyRadiation_ =
      Instantiate(Templates().DeadlyRadiation(), {.parent = player.follower.Get(), .inactive = true});
  // The object is spawned inactive because its OnCreated reads the level once, to fix the radius
  // and the push. Both fields must be set before SetActive.
  deadlyRadiation_->deadlyRadiationLevel = deadlyRadiationLevel_;
  deadlyRadiation_->radiationRigid = player.movementComponent;
  deadlyRadiation_->Object().SetActive(true);
}

void AstronautShoes::Tier4() { playerProperties.addtionalSpeed = 0.2f; }

void AstronautShoes::SubscribeListener() {
  player.movementComponent->OnMoving.Add(this, &AstronautShoes::CalculateMovementTime);
}

void AstronautShoes::CalculateMovementTime() {
  const double now = GetTime().Now();
  // Starting from 0, the first step of the run can heal at once. A heal at 12 seconds blocks the
  // next until movement after 17, and standing still counts towards the wait.
  if (now <= countValue_) return;
  countValue_ = now + kSecondsBetweenWalkingHeals;
  player.recovery.Recover(playerProperties.maxHealth * kWalkingHealShare);
  Log("trigger recovery when move");
}

}  // namespace quarnix
