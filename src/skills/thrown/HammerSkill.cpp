/*
 * Throws hammers at the closest alien, or a ring of eight anvils once evolved. Each round picks
 * one target, throws the volley and waits out the cooldown. A hammer ends its own flight, by time
 * or by the number of aliens it has touched.
 */
#include "skills/thrown/HammerSkill.h"

#include "battle/damage/SDamageTrigger.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr Wait kProjectileExistence = GameSeconds(2);
constexpr int kAliensPierced = 2;
constexpr float kAnvilHeadings[] = {0, 45, 90, 135, 180, 225, 270, 315};
constexpr PoolSize kPoolSize{.growStep = 10, .readyMade = 20};

}  // namespace

void SHammer::OnCreated() { damageTrigger->OnAlienTouched = {this, &SHammer::OnAlienTouched}; }

void SHammer::OnEnabled() {
  // A hammer is used again and again, so the count starts over with each throw.
  touchedAliens_ = 0;
  DelayCallAction(&SHammer::Hide, kProjectileExistence);
}

void SHammer::OnAlienTouched() {
  // The first two aliens are passed through, and the third hides the hammer.
  if (++touchedAliens_ > kAliensPierced) Hide();
}

HammerSkill::HammerSkill(const ISkillBulletReferences& references)
    : PooledSkill(SkillType::Hammer),
      hammerPool_(*this, references.Hammer, kPoolSize),
      anvilPool_(*this, references.Anvil, kPoolSize) {}

Routine HammerSkill::SkillCoroutine() {
  while (true) {
    const Ref<SceneObject> target = ClosestAlien();
    if (evolution) {
      for (const float heading : kAnvilHeadings) Throw(*anvilPool_.GetObject(), heading);
    } else if (target) {
      for (int i = 0; i < number; ++i) {
        if (i > 0) co_yield kShootingDelay;
        if (!target) break;
        // The heading is worked out anew for each hammer, since both the alien and the hero may
        // have moved during the delay.
        Throw(*hammerPool_.GetObject(), HeadingOf(target->Position() - PlayerPosition()));
      }
    } else {
      // With nobody in sight only the short delay is spent, not the cooldown. Some wait is
      // essential: without it the loop would spin forever.
      co_yield kShootingDelay;
      continue;
    }
    co_yield CoolDownDelay();
  }
}

void HammerSkill::Throw(SHammer& hammer, float heading) const {
  hammer.damageTrigger->power = power;
  hammer.speed = projectileSpeed;
  Launch(hammer, PlayerPosition(), heading);
}

}  // namespace quarnix
