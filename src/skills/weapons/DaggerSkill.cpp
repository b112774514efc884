/*
 * Throws volleys of blades at the closest alien. The coroutine aims once for a volley, NextDagger
 * takes each blade from the pool that fits the evolution and the worn weapon, and SpawnDagger
 * loads and launches it. A blade hides when it touches an alien or its time runs out. A splitable
 * one first calls back into the skill, which sends out eight plain blades from that place.
 */
#include "skills/weapons/DaggerSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "battle/movement/Movers.h"
#include "battle/stats/PlayerProperties.h"
#include "core/sound/SSoundController.h"
#include "engine/math/Random.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr Wait kProjectileExistence = GameSeconds(2);
constexpr Wait kDaggerShootingDelay = GameSeconds(0.1f);
// Added to the heading of the blade that splits: one flying at 90 sends others from 55 to 125, 10
// apart, with none straight on.
constexpr float kSplitAngles[] = {-5, -15, -25, -35, 5, 15, 25, 35};
constexpr float kLaunchVolume = 0.5f;
constexpr PoolSize kPoolSize{.growStep = 5, .readyMade = 10},
    kShurikenPoolSize{.growStep = 10, .readyMade = 10};

}  // namespace

// A pointer to a virtual method calls the override, so this also serves SSplitableDagger.
void SDagger::OnCreated() { damageTrigger->OnAlienTouched = {this, &SDagger::OnAlienTouched}; }

void SDagger::PlayLaunchSound() const {
  if (launchSounds.empty()) return;
  SoundController().PlayOneShot(LooksRandom().Pick(launchSounds), AudioType::Skill, kLaunchVolume);
}

void SDagger::TriggerAutoHide() { DelayCallAction(&SDagger::Hide, kProjectileExistence); }

void SSplitableDagger::OnAlienTouched() {
  OnDaggerSplit(Object());
  SDagger::OnAlienTouched();
}

DaggerSkill::DaggerSkill(const ISkillBulletReferences& references, const DaggerBonuses& weapon)
    : PooledSkill(SkillType::Dagger),
      stiffingDagger_(weapon),
      daggerPool_(*this, references.Dagger, kPoolSize),
      shurikenPool_(*this, references.Shuriken, kShurikenPoolSize),
      splitableDaggerPool_(*this, references.SplitableDagger, kPoolSize, SplitOnHit()),
      splitableShurikenPool_(*this, references.SplitableShuriken, kPoolSize, SplitOnHit()) {}

std::function<void(SSplitableDagger&)> DaggerSkill::SplitOnHit() {
  // The callback keeps the address of this skill, so the skill must stay where it is while its
  // blades can still hit.
  return [this](SSplitableDagger& dagger) { dagger.OnDaggerSplit = {this, &DaggerSkill::SplitDagger}; };
}

void DaggerSkill::UpdatePower() {
  // The bonus is added to the base percentage, not multiplied with it: 150 and 20 turn a damage of
  // 10 into 17.
  const float percentage = basePowerPercentage + float(stiffingDagger_.daggerAdditionalDamagePercentage);
  power = GetPlayerProperties().Damage() * percentage / 100;
}

Routine DaggerSkill::SkillCoroutine() {
  while (true) {
    const Ref<SceneObject> target = ClosestAlien();
    // The wait also matters for a number of zero: the volley would yield nothing, and an evolved
    // skill skips the cooldown, so the loop would never give up control.
    if (!target || number <= 0) {
      co_yield kShootingDelay;
      continue;
    }

    const float heading = HeadingOf(target->Position() - PlayerPosition());
    for (int i = 0; i < number; ++i) {
      SpawnDagger(NextDagger(stiffingDagger_.splitable), PlayerPosition(), heading, target,
                  /*playLaunchSound=*/true);
      // Also follows the last blade, so evolved volleys join up at the same pace.
      co_yield kDaggerShootingDelay;
    }
    if (evolution) continue;
    StartCooldownAnimation();
    co_yield CoolDownDelay();
  }
}

SDagger& DaggerSkill::NextDagger(bool splitable) {
  if (splitable) return *(evolution ? splitableShurikenPool_ : splitableDaggerPool_).GetObject();
  return *(evolution ? shurikenPool_ : daggerPool_).GetObject();
}

void DaggerSkill::SpawnDagger(SDagger& dagger, Vec3 position, float heading, Ref<SceneObject> lookAtTarger,
                              bool playLaunchSound) const {
  dagger.skillBulletMovement->speed = projectileSpeed;
  // Set even when null, since a pooled blade may still hold the target of its last flight.
  dagger.lookAt->target = std::move(lookAtTarger);
  dagger.damageTrigger->power = power;
  Launch(dagger, position, heading);
  if (playLaunchSound) dagger.PlayLaunchSound();
  dagger.TriggerAutoHide();
}

void DaggerSkill::SplitDagger(const SceneObject& origionDagger) {
  for (const float angle : kSplitAngles) {
    // Plain blades have no split callback, so a split never sets off another.
    SpawnDagger(NextDagger(false), origionDagger.Position() + kProjectileOffset,
                origionDagger.Heading() + angle, nullptr, /*playLaunchSound=*/false);
  }
}

}  // namespace quarnix
