/*
 * Waits out the cooldown, picks the closest alien once and sends a volley of pooled bolts at it
 * and the ground nearby.
 */
#include "skills/ground/ThunderSkill.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/SDamageTrigger.h"
#include "engine/math/Random.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr float kScatter = 2;
constexpr Wait kEvolutionDelay = GameSeconds(0.1f);
constexpr PoolSize kPoolSize{.growStep = 3, .readyMade = 10};

}  // namespace

void SThunderFX::PlaySound() const { PlaySkillSound(LooksRandom().Pick(thunderSounds), volume); }

ThunderSkill::ThunderSkill(const ISkillBulletReferences& references)
    : PooledSkill(SkillType::Thunder), thunderPool_(*this, references.ThunderFx, kPoolSize) {}

Routine ThunderSkill::SkillCoroutine() {
  while (true) {
    co_yield CoolDownDelay();
    const Ref<SceneObject> choosenTarget = ClosestAlien();
    for (int i = 0; i < number; ++i) {
      if (i > 0) co_yield kShootingDelay;
      // Checked after each wait, because the target may be gone by then; the rest of the volley is
      // dropped.
      if (!choosenTarget) break;
      Vec3 spot = choosenTarget->Position();
      if (i > 0) spot += Neighbours().GetNeighbourPos(kScatter);
      Strike(spot, false);
      if (!evolution) continue;
      // The echo reuses the stored spot, even if the alien has moved on. It comes 0.1 seconds
      // later, while the first bolt still lasts its 0.35, so the two need separate pool objects.
      co_yield kEvolutionDelay;
      Strike(spot, true);
    }
  }
}

void ThunderSkill::Strike(Vec3 spot, bool isEcho) {
  SThunderFX& thunder = *thunderPool_.GetObject();
  // A pooled bolt still carries the values of its last strike, so power and look are set before
  // the launch.
  thunder.damageTrigger->power = power;
  thunder.bolt.Show(isEcho);
  Launch(thunder, spot);
  thunder.PlaySound();
}

}  // namespace quarnix
