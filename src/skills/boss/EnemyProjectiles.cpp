/*
 * Sends enemy projectiles off, passes their damage to the hero and takes them away when they are
 * spent. Fire sets the values and launches, and being enabled starts the time limit. Touching the
 * hero, running out of time, meeting a guardian or reaching the last allowed wall all end in
 * SHazard::Hide.
 */
#include "skills/boss/EnemyProjectiles.h"

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "engine/physics/Collider.h"
#include "skills/SkillObjects.h"

namespace quarnix {

void SDamagePlayer::OnTriggerEnter(Collider&) {
  GameInstance().player->damageReceiver.TakeDamage(power);
  // For a projectile this callback is Hide, so its object is already switched off when the event
  // below is raised.
  OnPlayerTouched();
  OnPlayerTouchedEvent();
}

void SHazard::Hide() {
  // Switched off either way, so that it cannot strike again before the frame ends.
  Object().SetActive(false);
  if (destroyAfterDisappear) Object().Destroy();
}

void SEnemyProjectile::Fire(const Shot& shot) {
  damagePlayer->power = shot.power;
  if (shot.speed) moveForward->speed = *shot.speed;
  Launch(*this, shot.position, shot.heading);
}

void SEnemyProjectile::OnCreated() { damagePlayer->OnPlayerTouched = {this, &SHazard::Hide}; }

void SEnemyProjectile::OnEnabled() { DelayCallAction(&SHazard::Hide, GameSeconds(delayDissappear_)); }

void SFireringCollisionDetector::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tag::GUARDIAN_CHILD)) OnFireringCollided();
}

void SMiniFireBallFX::OnCreated() {
  SBossFireballFX::OnCreated();
  fireringCollisionDetector->OnFireringCollided = {this, &SHazard::Hide};
}

void SBouncyFireBall::OnEnabled() {
  // A reused fireball comes back with its old count and would otherwise be spent at its first
  // wall.
  bouncNum_ = 0;
  SEnemyProjectile::OnEnabled();
}

void SBouncyFireBall::OnTriggerEnter(Collider& other) {
  if (!Tag::CompareWallTag(other.GetTag())) return;
  const bool isAcross = other.HasTag(Tag::UP_WALL) || other.HasTag(Tag::DOWN_WALL);
  // Up and down walls reverse z, the others x. A forward of (0.6, 0, 0.8) becomes (0.6, 0, -0.8)
  // at an up wall and (-0.6, 0, 0.8) at a side wall.
  Object().SetForward(Object().Forward() * (isAcross ? Vec3(1, 1, -1) : Vec3(-1, 1, 1)));
  // With the limit of 2, the first wall raises the event and the second hides the fireball without
  // raising it.
  if (++bouncNum_ >= numberOfBoundBeforeHide) return Hide();
  OnForwardVectorChanged();
}

}  // namespace quarnix
