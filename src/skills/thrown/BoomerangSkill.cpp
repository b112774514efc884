/*
 * Throws boomerangs from the hero in an endless cycle of volley and cooldown. The skill takes a
 * pooled object, sets its size, power and path, and launches it. A plain boomerang then moves
 * itself with a tween and switches itself off at the end.
 */
#include "skills/thrown/BoomerangSkill.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/SDamageTrigger.h"
#include "engine/tween/Tween.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr float kExistentTime = 2.2f;
constexpr float kThrowDistance = 4;
constexpr float kEvolutionHeadings[] = {0, 180};
constexpr PoolSize kPoolSize{.growStep = 5, .readyMade = 10};

}  // namespace

void SBoomerang::OnEnabled() {
  // The tween starts afresh each time the object is enabled, which lets one boomerang be thrown
  // many times. It reads the destination at that moment, so that must be set beforehand.
  TweenPosition(Object(), destination,
                {.seconds = kExistentTime, .ease = movementCurve, .onEnd = {this, &SBoomerang::Hide}});
}

BoomerangSkill::BoomerangSkill(const ISkillBulletReferences& references)
    : PooledSkill(SkillType::Boomerang),
      boomerangPool_(*this, references.Boomerang, kPoolSize),
      evolutionBoomerangPool_(*this, references.EvolutionBoomerang, kPoolSize) {}

Routine BoomerangSkill::SkillCoroutine() {
  while (true) {
    // This is looked at once a round, so a skill that evolves during a volley still finishes it
    // with plain boomerangs. The evolved throw ignores the number.
    if (evolution) {
      for (const float heading : kEvolutionHeadings) ThrowEvolutionBoomerang(heading);
    } else {
      for (int i = 0; i < number; ++i) {
        // The delay falls between throws only: three boomerangs take two delays, and then the
        // cooldown starts.
        if (i > 0) co_yield kShootingDelay;
        ThrowBoomerang();
      }
    }
    co_yield CoolDownDelay();
  }
}

void BoomerangSkill::ThrowBoomerang() {
  SBoomerang& boomerang = *boomerangPool_.GetObject();
  boomerang.Object().SetLocalScale(projectileScale);
  boomerang.damageTrigger->power = power;
  boomerang.destination = PlayerPosition() + Neighbours().GetNeighbourPos(kThrowDistance);
  Launch(boomerang, PlayerPosition());
}

void BoomerangSkill::ThrowEvolutionBoomerang(float heading) {
  SEvolutionBoomerang& boomerang = *evolutionBoomerangPool_.GetObject();
  boomerang.Object().SetLocalScale(projectileScale);
  boomerang.damageTrigger->power = power;
  Launch(boomerang, PlayerPosition(), heading);
}

}  // namespace quarnix
