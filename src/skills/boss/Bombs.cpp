/*
 * Takes a bomb from its fuse through the blast to hiding. Burn and Blast run under one coroutine
 * handle, so an early TriggerExplosion replaces the fuse instead of running beside it. Enabling
 * resets the look and the blast collider for the next use, and subclasses add their part through
 * OnBlast.
 */
#include "skills/boss/Bombs.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr Wait kExplosionDuration = GameSeconds(0.2f), kDelayHide = GameSeconds(1);
constexpr int kBullets = 8, kBulletPoolStep = 10;

}  // namespace

void SBomb::OnEnabled() {
  // The last blast left the icon invisible and the explosion shown, so a reused bomb needs both
  // put back.
  bombIcon->SetVisible(true);
  explosion->SetActive(false);
  explosionCollider->SetEnabled(false);
}

void SBomb::TriggerRedZone() {
  redZone->Clear();
  redZone->Play();
}

Routine SBomb::Burn() {
  TriggerRedZone();
  co_yield GameSeconds(kDelayFlickerFast);
  animator->SetBool("Fast", true);
  // With 2 seconds of slow flicker and 3 of fast, an undisturbed bomb goes off 5 seconds after its
  // fuse is lit.
  co_yield GameSeconds(kFastFlickerSeconds);
  // This replaces the routine that is running, so it has to stay the last step.
  TriggerExplosion();
}

Routine SBomb::Blast() {
  redZone->Clear();
  explosion->SetActive(true);
  OnBlast();
  bombIcon->SetVisible(false);
  explosionCollider->SetEnabled(true);
  co_yield kExplosionDuration;
  explosionCollider->SetEnabled(false);
  // The blast hurts for 0.2 seconds only; the object stays another second so that the explosion
  // can play out.
  co_yield kDelayHide;
  Hide();
}

void SScatterBomb::OnCreated() {
  // Beside the bomb and not under it, since they fly on after it is hidden.
  bulletPool_ =
      UDynamicPool<SEnemyProjectile>(bullet, {.parent = Object().Parent(), .appendNumbers = kBulletPoolStep});
  bulletPool_.CreateObjects(kBullets);
}

void SScatterBomb::OnBlast() {
  FireRing(bulletPool_, {Position() + kEnemyProjectileOffset, 0, damagePlayer->power, projectileSpeed});
}

void SExplosionBomb::OnEnabled() {
  SBomb::OnEnabled();
  landingMark->SetActive(true);
}

void SExplosionBomb::StartExplosionRoutine() {
  landingMark->SetActive(false);
  playerSensor->SetEnabled(true);
  TriggerExplosionRoutine();
}

// With the sensor left on, a hero who touched the bomb during the blast would start Blast over
// again.
void SExplosionBomb::OnBlast() { playerSensor->SetEnabled(false); }

}  // namespace quarnix
