/*
 * Runs the skills whose projectiles bounce around the screen. The shared routine handles the
 * timing and the launch, while each skill supplies the next projectile and, if it wishes, the
 * starting point. The drill leaves this cycle when it evolves and launches one lasting drill
 * instead.
 */
#include "skills/thrown/BouncingSkills.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/SDamageTrigger.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr PoolSize kBalls{.growStep = 3, .readyMade = 5};
constexpr PoolSize kDrills{.growStep = 10, .readyMade = 10}, kEvolutionDrills{.growStep = 3, .readyMade = 2};

}  // namespace

Routine BouncingSkill::SkillCoroutine() {
  while (true) {
    co_yield CoolDownDelay();
    for (int i = 0; i < number; ++i) {
      SBouncyBall& ball = NextBall();
      ball.damageTrigger->power = power;
      ball.SetSpeed(projectileSpeed);
      Launch(ball, StartPosition(), Neighbours().PickRandomForwardAngle());
      // This wait follows the last ball too, so a round of three lasts the cooldown plus three
      // delays.
      co_yield kShootingDelay;
    }
  }
}

SoccerSkill::SoccerSkill(const ISkillBulletReferences& references)
    : BouncingSkill(SkillType::Ball),
      ballPool_(*this, references.Ball, kBalls),
      evolutionBallPool_(*this, references.EvolutionBall, kBalls) {}

SBouncyBall& SoccerSkill::NextBall() {
  // The choice is made for each ball, so evolving in the middle of a volley changes the balls
  // still to come.
  return evolution ? *evolutionBallPool_.GetObject() : *ballPool_.GetObject();
}

DrillSkill::DrillSkill(const ISkillBulletReferences& references)
    : BouncingSkill(SkillType::Drill),
      bulletPool_(*this, references.DrillBullet, kDrills),
      evolutionDrillPool_(*this, references.EvolutionDrill, kEvolutionDrills) {}

Routine DrillSkill::SkillCoroutine() {
  // This is no coroutine itself: it picks a routine once, when it is called. A volley already
  // running does not notice the evolution, so OnEvolutionTriggered has to stop it.
  return evolution ? ActiveSkill::SkillCoroutine() : BouncingSkill::SkillCoroutine();
}

void DrillSkill::OnEvolutionTriggered() {
  ActiveSkill::OnEvolutionTriggered();
  StopCoroutineSkill();
  SpawnEvolutionDrill();
}

void DrillSkill::SpawnEvolutionDrill() {
  SEvolutionDrill& drill = *evolutionDrillPool_.GetObject();
  drill.damageTrigger->power = power;
  drill.speed = projectileSpeed;
  Launch(drill, PlayerPosition());
}

}  // namespace quarnix
