/*
 * Runs the enemy skills that work without boss states, with their numbers read from the data
 * tables. UpdateSkillData loads the base values and UpdatePower scales the power for the chapter.
 * FireBallAlienSkill serves many shooters from one pool, each shot after its own random delay,
 * while MiniFireBall fires fans in an endless loop for the one object it was given.
 */
#include "skills/boss/BossSkill.h"

#include "battle/alien/SObjectPrefabs.h"
#include "battle/stats/RunChapter.h"
#include "data/SDataFactory.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

constexpr int kAlienFireballs = 50, kMiniBossFireballs = 9, kPoolStep = 3;
constexpr std::array kDelays{5.0f, 6.0f, 7.0f, 8.0f, 9.0f};

}  // namespace

BossSkill::BossSkill(BossSkillType type)
    : ActiveSkill(SkillType::None), bossSkillType(type), selectingChapter_(SelectedChapter()) {}

void BossSkill::UpdateSkillData() {
  const SDataFactory& tables = DataFactory();
  basePower_ = tables.GetBossSkillPower(bossSkillType);
  baseNumber = tables.GetBossSkillNumber(bossSkillType);
  baseCooldown = tables.GetBossSkillCoolDown(bossSkillType);
  projectileSpeed = tables.GetBossProjectileSpeed(bossSkillType);
}

void BossSkill::UpdatePower() {
  // Needs UpdateSkillData to have run, since the base power is 0 until then. The chapter is the
  // one selected when the skill was constructed.
  power = DataFactory().GetAlienAddtionalPower(selectingChapter_) * basePower_;
}

Routine BossSkill::SkillAnimationCoroutine() {
  co_yield CoolDownDelay();
  // Only the callback is called here; the attack itself is up to whoever has set it.
  OnSkillAnimationStart();
}

FireBallAlienSkill::FireBallAlienSkill() : BossSkill(BossSkillType::MiniFireBall) {}

void FireBallAlienSkill::SpawnSkillObjects() {
  fireballPool_ = UDynamicPool<SBossFireballFX>(ObjectPrefabs().alienFireball, {.appendNumbers = kPoolStep});
  fireballPool_.CreateObjects(kAlienFireballs);
}

void FireBallAlienSkill::DisableBossSkillObjects() {
  // Marks only the fireballs in use. Each still flies on, and SHazard::Hide destroys it when it is
  // spent instead of leaving it for reuse.
  for (const auto& fireball : fireballPool_.GetActiveObjects()) fireball->destroyAfterDisappear = true;
}

Routine FireBallAlienSkill::ShootingRoutine(Ref<SceneObject> shooter) {
  co_yield GameSeconds(RulesRandom().Pick(kDelays));
  // Both conditions are tested after the wait of 5 to 9 seconds, because the skill may have been
  // disabled or the shooter may have gone in the meantime. The position is also read only now.
  if (enable && shooter) ShootABulletToPlayer(shooter->Position());
}

RoutineHandle FireBallAlienSkill::ShootABulletToPlayerDelay(Ref<SceneObject> shooter) {
  // While the skill is disabled no wait begins, and the caller gets an empty handle.
  return enable ? StartCoroutine(ShootingRoutine(std::move(shooter))) : RoutineHandle();
}

void FireBallAlienSkill::ShootABulletToPlayer(Vec3 startPosition) {
  const float heading = HeadingOf(PlayerPosition() - startPosition);
  fireballPool_.GetObject()->Fire({startPosition + kEnemyProjectileOffset, heading, power, projectileSpeed});
}

MiniFireBall::MiniFireBall(Ref<SceneObject> objectContainer)
    : BossSkill(BossSkillType::MiniFireBall), objectContainer_(std::move(objectContainer)) {}

void MiniFireBall::SpawnSkillObjects() {
  fireballPool_ =
      UDynamicPool<SBossFireballFX>(ObjectPrefabs().miniBossFireball, {.appendNumbers = kPoolStep});
  // Enough for three fans of three before the pool has to grow.
  fireballPool_.CreateObjects(kMiniBossFireballs);
}

Routine MiniFireBall::SkillCoroutine() {
  for (;;) {
    // Origin and aim are taken once per fan, at the moment of firing. The first fan goes out at
    // once, since the cooldown comes at the end of the loop.
    const Vec3 origin = objectContainer_->Position();
    const float aim = HeadingOf(PlayerPosition() - origin);
    for (int i = 0; i < baseNumber; ++i) {
      // A base number of 4 gives shots at -30, -10, 10 and 30 degrees from the aim, so an even fan
      // leaves the hero's exact direction free. The shot names no speed, so Fire leaves the
      // fireball's own.
      fireballPool_.GetObject()->Fire({origin + kEnemyProjectileOffset, aim + FanTurn(i, baseNumber), power});
    }
    co_yield CoolDownDelay();
  }
}

}  // namespace quarnix
