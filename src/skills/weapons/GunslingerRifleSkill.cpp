/*
 * Fires a fan of bullets, or two in a row with the right weapon, and then cools down. SpawnBullet
 * takes a bullet from the plain or the piercing pool, gives it its power and launches it relative
 * to the hero's heading. A bullet hides on its last permitted touch or when its time is up,
 * whichever comes first.
 */
#include "skills/weapons/GunslingerRifleSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/player/SPlayer.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr float kBulletExistentTime = 0.5f;
// Nine bullets fill the fan evenly from -8 to 8; a tenth would fly at 10.
constexpr float kFirstAngle = -8, kAngleStep = 2;
constexpr int kAliensPierced = 2;
constexpr PoolSize kPoolSize{.growStep = 10, .readyMade = 20};

/// The turn of a round's bullet from the way that the hero faces.
constexpr float CalculateForwardAngle(int bullet) { return kFirstAngle + kAngleStep * float(bullet); }

}  // namespace

void SLazeBullet::OnCreated() {
  SSkillBulletMovement::OnCreated();
  damageTrigger->OnAlienTouched = {this, &SLazeBullet::OnAlienTouched};
}

void SThroughAliensBullet::OnEnabled() {
  SLazeBullet::OnEnabled();
  // Bullets are reused, and an old count would stop this one too early.
  count_ = 0;
}

void SThroughAliensBullet::OnAlienTouched() {
  // Touches one and two leave the count within the limit; the third makes it 3 and hides the
  // bullet.
  if (++count_ > kAliensPierced) Hide();
}

GunslingerRifleSkill::GunslingerRifleSkill(const ISkillBulletReferences& references,
                                           const RifleBonuses& weapon)
    : PooledSkill(SkillType::ShotGun),
      gunslingerHeavy_(weapon),
      bulletPool_(*this, references.LazeBullet, kPoolSize),
      throughAlienBulletPool_(*this, references.ThroughAliensBullet, kPoolSize) {}

Routine GunslingerRifleSkill::SkillCoroutine() {
  while (true) {
    FireRound();
    if (gunslingerHeavy_.oneMoreRound) {
      co_yield kShootingDelay;
      FireRound();
    }
    StartCooldownAnimation();
    co_yield CoolDownDelay();
  }
}

void GunslingerRifleSkill::FireRound() {
  for (int i = 0; i < number; ++i) {
    const SLazeBullet& bullet = SpawnBullet(CalculateForwardAngle(i));
    // One sound for the whole round, however many bullets it has.
    if (i == 0) bullet.PlayShootSound();
  }
}

SLazeBullet& GunslingerRifleSkill::SpawnBullet(float forwardAngle) {
  SLazeBullet& bullet =
      gunslingerHeavy_.throughEnemies ? *throughAlienBulletPool_.GetObject() : *bulletPool_.GetObject();
  bullet.damageTrigger->power = power;
  Launch(bullet, PlayerPosition() + kProjectileOffset, Player().Object().Heading() + forwardAngle);
  bullet.TriggerBulletDelayHide(GameSeconds(kBulletExistentTime + gunslingerHeavy_.addtionalDuration));
  return bullet;
}

}  // namespace quarnix
