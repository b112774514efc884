#include "skills/weapons/GunslingerRifleSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/player/SPlayer.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr float kBulletExistentTime = 0.5f;
constexpr float kFirstAngle = -8, kAngleStep = 2;
constexpr int kAliensPierced = 2;
constexpr PoolSize kPoolSize{.growStep = 10, .readyMade = 20};

}  // namespace

void SLazeBullet::OnCreated() {
  SSkillBulletMovement::OnCreated();
  damageTrigger->OnAlienTouched = {this, &SLazeBullet::OnAlienTouched};
}

void SThroughAliensBullet::OnEnabled() {
  SLazeBullet::OnEnabled();
  count_ = 0;
}

void SThroughAliensBullet::OnAlienTouched() {
  if (++count_ > kAliensPierced) SLazeBullet::OnAlienTouched();
}

GunslingerRifleSkill::GunslingerRifleSkill(const ISkillBulletReferences& references,
                                           const RifleBonuses& weapon)
    : PooledSkill(SkillType::ShotGun),
      weapon_(weapon),
      bulletPool_(*this, references.lazeBullet, kPoolSize),
      throughAlienBulletPool_(*this, references.throughAliensBullet, kPoolSize) {}

Routine GunslingerRifleSkill::SkillCoroutine() {
  while (true) {
    FireRound();
    if (weapon_.oneMoreRound) {
      co_yield kShootingDelay;
      FireRound();
    }
    StartCooldownAnimation();
    co_yield CoolDownDelay();
  }
}

void GunslingerRifleSkill::FireRound() {
  for (int i = 0; i < number; ++i) {
    const SLazeBullet& bullet = SpawnBullet(kFirstAngle + kAngleStep * float(i));
    if (i == 0) bullet.PlayShootSound();
  }
}

SLazeBullet& GunslingerRifleSkill::SpawnBullet(float forwardAngle) {
  SLazeBullet& bullet =
      weapon_.throughEnemies ? *throughAlienBulletPool_.GetObject() : *bulletPool_.GetObject();
  bullet.damageTrigger->power = power;
  Launch(bullet, PlayerPosition() + kProjectileOffset, Player().Object().Heading() + forwardAngle);
  HideAfter(bullet, GameSeconds(kBulletExistentTime + weapon_.addtionalDuration));
  return bullet;
}

}  // namespace quarnix
