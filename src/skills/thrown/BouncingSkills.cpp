#include "skills/thrown/BouncingSkills.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/damage/SDamageTrigger.h"
#include "skills/ISkillBulletReferences.h"

namespace quarnix {
namespace {

constexpr int kGrowStep = 3, kDrillGrowStep = 10;
constexpr int kReadyBalls = 5, kReadyDrills = 10, kReadyEvolutionDrills = 2;

}  // namespace

Routine BouncingSkill::SkillCoroutine() {
  while (true) {
    co_yield CoolDownDelay();
    for (int i = 0; i < number; ++i) {
      SBouncyBall& ball = NextBall();
      ball.damageTrigger->power = power;
      ball.SetSpeed(projectileSpeed);
      Launch(ball, StartPosition(), Neighbours().PickRandomForwardAngle());
      co_yield kShootingDelay;
    }
  }
}

SoccerSkill::SoccerSkill(const ISkillBulletReferences& references)
    : BouncingSkill(SkillType::Ball),
      ballPool_(references.ball, kGrowStep),
      evolutionBallPool_(references.evolutionBall, kGrowStep) {}

void SoccerSkill::SpawnSkillObjects() {
  ballPool_.CreateObjects(kReadyBalls);
  evolutionBallPool_.CreateObjects(kReadyBalls);
}

void SoccerSkill::DestroySkillObject() {
  ballPool_.DestroyIdle();
  evolutionBallPool_.DestroyIdle();
}

SBouncyBall& SoccerSkill::NextBall() {
  return evolution ? *evolutionBallPool_.GetObject() : *ballPool_.GetObject();
}

DrillSkill::DrillSkill(const ISkillBulletReferences& references)
    : BouncingSkill(SkillType::Drill),
      bulletPool_(references.drillBullet, kDrillGrowStep),
      evolutionDrillPool_(references.evolutionDrill, kGrowStep) {}

void DrillSkill::SpawnSkillObjects() {
  bulletPool_.CreateObjects(kReadyDrills);
  evolutionDrillPool_.CreateObjects(kReadyEvolutionDrills);
}

void DrillSkill::DestroySkillObject() {
  bulletPool_.DestroyIdle();
  evolutionDrillPool_.DestroyIdle();
}

Routine DrillSkill::SkillCoroutine() {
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
