/*
 * Lets a boss drop bombs where it stands or throw a pattern of them ahead of the hero. The
 * dropping routine loops without ever returning to walking, and the subclass's Drop decides what
 * each step does. The throwing state makes one throw per run and then returns to walking, keeping
 * its turn for the next run.
 */
#include "skills/boss/BombStates.h"

#include "battle/alien/SObjectPrefabs.h"
#include "skills/SkillObjects.h"

namespace quarnix {
namespace {

constexpr Wait kDelaySpawnBomb = GameSeconds(0.5f);
constexpr float kLead = 3, kPatternScale = 2;
constexpr int kTurnPerThrow = 40;
constexpr Vec3 kArcHandle{0, 4, 0};

}  // namespace

void SBombDroppingState::StartSkillCoroutine() {
  // The exchange yields the old value, so only the first call gets through. The flag is tested
  // before it, so calls made while the flag is false do not use up that one start.
  if (startSkillCoroutineOnEnable && !std::exchange(wasStarted_, true)) SNewBossSkill::StartSkillCoroutine();
}

Routine SBombDroppingState::SkillCoroutine() {
  for (;;) {
    for (int i = 0; i < number; ++i) {
      // The pause falls between bombs and not before the first. A number of 3 gives steps at 0,
      // 0.5 and 1 second, and the cooldown follows.
      if (i > 0) co_yield kDelaySpawnBomb;
      Drop();
    }
    co_yield coolDownDelay;
  }
}

void SBombDroppingState::SpawnABomb() {
  const auto dropped = icebombPool_.GetObject();
  dropped->projectileSpeed = projectileSpeed;
  dropped->damagePlayer->power = power;
  Launch(*dropped, bossTransform->Position());
  dropped->TriggerExplosionRoutine();
}

void SBombDroppingState::SpawnBombWithCondition() {
  // The count moves on only while the state is current. SIceBombSkill starts it at 1, so its first
  // step drops nothing, its second drops a bomb, and so on.
  if (IsCurrent() && count_++ % 2 == 0) SpawnABomb();
}

void SIceBombSkill::Drop() {
  SpawnBombWithCondition();
  SpawnBombEvent();
}

Routine SExplosionBombState::SkillCoroutine() {
  co_yield coolDownDelay;
  const Vec3 centre = Player().Position() + Player().Forward() * kLead;
  for (int i = 0; i < number; ++i) {
    // The whole pattern turns about a point 3 units ahead of the hero, by 0 degrees at the first
    // throw, 40 at the second and 80 at the third.
    Throw(centre + Turned(SPositionPattern::Instance()->GetPosition(i), float(activeTime_)) * kPatternScale);
  }
  activeTime_ += kTurnPerThrow;
  ReturnToWalking();
}

void SExplosionBombState::Throw(Vec3 destination) {
  const auto thrown = bombPool_.GetObject();
  SBezierMovement& arc = *thrown->bezierMovement;
  // The path and the power are set before Launch, so that a reused bomb does not become active
  // with those of its last throw.
  arc.startPoint = bossTransform->Position();
  arc.destinationPoint = destination;
  arc.startHandle = arc.startPoint + kArcHandle;
  arc.destinationHandle = destination + kArcHandle;
  thrown->damagePlayer->power = power;
  Launch(*thrown, arc.startPoint);
}

}  // namespace quarnix
