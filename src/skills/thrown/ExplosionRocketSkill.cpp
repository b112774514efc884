/*
 * Fires rockets at the closest alien and turns each into a blast. A rocket has two states, flying
 * and exploding, which ActiveRocket switches between. A plain rocket explodes on touch or is
 * hidden when its time runs out, while the evolved one explodes on a timer. Both end by hiding
 * themselves, ready to be fired again.
 */
#include "skills/thrown/ExplosionRocketSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/movement/Movers.h"
#include "engine/physics/Collider.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr Wait kProjectileExistence = GameSeconds(4);
constexpr Wait kExplosionExistent = GameSeconds(0.5f);
constexpr Wait kDelayExplosion = GameSeconds(0.6f);
constexpr float kVolume = 0.5f;
constexpr PoolSize kPoolSize{.growStep = 3, .readyMade = 5};

}  // namespace

void SExplosionRocket::OnCreated() {
  damageTrigger->OnAlienTouched = {this, &SExplosionRocket::TriggerExplosion};
}

void SExplosionRocket::ActiveRocket(bool isActive) {
  alienDectection->SetEnabled(isActive);
  explosionDamageTrigger->Object().SetActive(!isActive);
  rocketImage->SetActive(isActive);
  skillBulletMovement->SetEnabled(isActive);
}

void SExplosionRocket::TriggerAutoHide() {
  hideCoroutine_ = DelayCallAction(&SExplosionRocket::Hide, kProjectileExistence);
}

void SExplosionRocket::TriggerExplosion() {
  ActiveRocket(false);
  // Without this the flight timer would cut the blast short: a rocket that hits after 3.8 seconds
  // would vanish at 4, with only 0.2 of its 0.5 seconds shown.
  hideCoroutine_.Stop();
  DelayCallAction(&SExplosionRocket::Hide, kExplosionExistent);
}

void SRocketEvolution::OnCreated() {
  // The base version is deliberately not called, so touching an alien is not wired to the
  // explosion here. The fuse raises this event instead: 0.6 seconds of flight, then 0.5 of blast.
  OnExplosionTriggered.Add(this, &SRocketEvolution::TriggerExplosion);
  OnExplosionTriggered.Add(this, &SRocketEvolution::PlayBlastSound);
}

void SRocketEvolution::TriggerExplosionDelay() {
  DelayCall({this, [this] { OnExplosionTriggered(); }}, kDelayExplosion);
}

void SRocketEvolution::PlayBlastSound() const { PlaySkillSound(explosionDamageTrigger->touchDead, kVolume); }

ExplosionRocketSkill::ExplosionRocketSkill(const ISkillBulletReferences& references)
    : PooledSkill(SkillType::ExplosionRocket),
      rocketPool_(*this, references.ExplosionRocket, kPoolSize),
      evolutionRocketPool_(*this, references.EvolutionRocket, kPoolSize) {}

Routine ExplosionRocketSkill::SkillCoroutine() {
  while (true) {
    const Ref<SceneObject> target = ClosestAlien();
    for (int i = 0; i < number; ++i) {
      if (i > 0) co_yield kShootingDelay;
      // The target can disappear during the delay, so it is tested before each shot. When it is
      // gone, or there was none to begin with, the rest of the volley is dropped and the full
      // cooldown still follows.
      if (!target) break;
      FireAt(target->Position());
    }
    co_yield CoolDownDelay();
  }
}

void ExplosionRocketSkill::FireAt(Vec3 target) {
  SExplosionRocket& rocket = evolution ? *evolutionRocketPool_.GetObject() : *rocketPool_.GetObject();
  rocket.skillBulletMovement->speed = projectileSpeed;
  rocket.explosionDamageTrigger->power = power;
  // A rocket that has been used before was left in its exploded state, so it is switched back
  // before the launch.
  rocket.ActiveRocket(true);
  Launch(rocket, PlayerPosition(), HeadingOf(target - PlayerPosition()));
  rocket.LightFuse();
  PlaySkillSound(rocket.rocketFlySound, kVolume);
}

}  // namespace quarnix
