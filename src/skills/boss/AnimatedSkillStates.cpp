/*
 * Runs the boss attacks that wait out a cooldown, start an animation and then act in the effect
 * hooks. A typical attack slows or stops the boss on entering, fires from a hook or from a routine
 * that the hook starts, gives the movement back and ends with ReturnToWalking. The movement
 * component is shared with the boss's other states, so what an attack changes there has to be
 * undone before it leaves.
 */
#include "skills/boss/AnimatedSkillStates.h"

#include "battle/arena/NeighbourPositions.h"
#include "battle/movement/SMovement.h"
#include "core/SGameInstance.h"
#include "engine/animation/Animator.h"
#include "skills/SkillObjects.h"
#include "skills/boss/AttackEffects.h"

namespace quarnix {
namespace {

constexpr Vec3 kRingOffset{0, 0.7f, 0};
// Half of the 45 degrees between two shots of a ring. Even rings fly at 0, 45, 90 and so on, odd
// ones at 22.5, 67.5, 112.5, through the gaps.
constexpr float kOddRingTurn = 22.5f;
constexpr Wait kDelayShootingWave = GameSeconds(0.5f);
constexpr Wait kThunderDelay = GameSeconds(0.5f);
constexpr float kThunderScatter = 3.5f;

}  // namespace

Routine SAnimatedBossSkill::SkillCoroutine() {
  co_yield coolDownDelay;
  // The routine ends here without leaving the state. ReturnToWalking is left to the effect hooks
  // and the routines they start.
  animator->Play(NameOf(animatorStateName));
}

void SAnimatedBossSkill::TakeAim() {
  movement->moveToTarget = false;
  movement->aimSpeed = aimSpeed;
}

void SAnimatedBossSkill::WalkOn() {
  movement->moveToTarget = true;
  movement->ResetAimSpeed();
}

void SFireBallState::SpawnSkillObjects() {
  fireballPool_ = MakePool(fireballFXPrefab, {.growStep = 2, .readyMade = 24});
}

void SFireBallState::OnEnterEffect() { movement->aimSpeed = aimSpeed; }

void SFireBallState::OnStopEffect() {
  movement->ResetAimSpeed();
  // The waves outlast the hook, and the state is left only after the last wave's pause. With a
  // number of 3, rings start at 0, 0.5 and 1 second with headings 0, 22.5 and 0, and the boss
  // returns to walking at 1.5 seconds.
  StartCoroutine(FireWaves());
}

Routine SFireBallState::FireWaves() {
  for (int wave = 0; wave < number; ++wave) {
    const float heading = wave % 2 == 0 ? 0 : kOddRingTurn;
    // The position is read anew for each wave, so the rings start from wherever the boss has got
    // to.
    FireRing(fireballPool_, {bossTransform->Position() + kRingOffset, heading, power, projectileSpeed});
    co_yield kDelayShootingWave;
  }
  ReturnToWalking();
}

void SBouncyFireBallState::SpawnSkillObjects() {
  redline_ = Instantiate(redline, {.parent = bossTransform.Get(), .inactive = true});
  bouncyFireballPool_ = MakePool(bossBouncyFireballPrefab, {.growStep = 3, .readyMade = 5});
}

void SBouncyFireBallState::StopAiming() {
  WalkOn();
  redline_->SetActive(false);
}

void SBouncyFireBallState::OnStopEffect() {
  StopAiming();
  StartCoroutine(FireString());
}

Routine SBouncyFireBallState::FireString() {
  for (int i = 0; i < number; ++i) {
    // StopAiming has already set the boss walking again, so direction and position are read at
    // each shot and the string follows its turns.
    SpawnABullet(bossTransform->Forward());
    co_yield kShootingDelay;
  }
  ReturnToWalking();
}

void SBouncyFireBallState::SpawnABullet(Vec3 direction) {
  SpawnABullet(bossTransform->Position() + bossTransform->Forward(), direction);
}

void SBouncyFireBallState::SpawnABullet(Vec3 position, Vec3 direction) {
  bouncyFireballPool_.GetObject()->Fire({position, HeadingOf(direction), power, projectileSpeed});
}

void SBouncyFireBallAlter::StopShooting() {
  // A call that comes while another state is current must do nothing, or it would release the
  // movement and end a state that is not this one.
  if (!IsCurrent()) return;
  StopAiming();
  ReturnToWalking();
}

void SThunderState::SpawnSkillObjects() {
  thunderPool_ = MakePool(thunderFXprefab, {.growStep = 3, .readyMade = 10});
}

void SThunderState::OnEnterEffect() { movement->SetEnabled(false); }
void SThunderState::OnStopEffect() { movement->SetEnabled(true); }

Routine SThunderState::Strike() {
  for (int i = 0; i < number; ++i) {
    const auto thunder = thunderPool_.GetObject();
    // Pooled strikes are reused, so the power is set each time and before the strike becomes
    // active.
    thunder->damagePlayer->power = power;
    Vec3 thunderPosition = Player().Position();
    // The first strike lands where the hero stands at that moment, later ones beside wherever the
    // hero is by then. A new one starts every 0.5 seconds but needs 0.85 to fall, so successive
    // red circles overlap.
    if (i > 0) thunderPosition += GameInstance().neighbourPositions->GetNeighbourPos(kThunderScatter);
    Launch(*thunder, thunderPosition);
    thunder->StartThunderRoutine();
    co_yield kThunderDelay;
  }
  // With few strikes the state is left before the animation's last moment could set the boss free.
  movement->SetEnabled(true);
  ReturnToWalking();
}

void STsunamiState::SpawnSkillObjects() {
  bulletPool_ = MakePool(tsunamiBulletPrefab, {.growStep = 10, .readyMade = 4});
}

void STsunamiState::OnStopEffect() {
  const Vec3 origin = bossTransform->Position() + kEnemyProjectileOffset;
  // All waves leave in the same frame from one origin, so the state can end at once. A number of 3
  // sends them at -20, 0 and 20 degrees from the boss's heading.
  for (int i = 0; i < number; ++i) {
    bulletPool_.GetObject()->Fire(
        {origin, bossTransform->Heading() + FanTurn(i, number), power, projectileSpeed});
  }
  WalkOn();
  ReturnToWalking();
}

}  // namespace quarnix
