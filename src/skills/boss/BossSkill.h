#pragma once

#include "skills/ActiveSkill.h"
#include "skills/boss/EnemyProjectiles.h"

namespace quarnix {

/// An enemy's skill that needs no state machine. Its numbers come from the boss skills table, whatever its
/// level.
class BossSkill : public ActiveSkill {
 public:
  const BossSkillType bossSkillType;
  Callback<> OnSkillTriggered, OnSkillAnimationStart;

  /// Waits one cooldown and then calls OnSkillAnimationStart.
  void StartSkillCoroutineWithAnimation() { StartAsSkillRoutine(SkillAnimationCoroutine()); }
  virtual void DisableBossSkillObjects() {}

 protected:
  explicit BossSkill(BossSkillType type);

  void UpdateSkillData() override;
  void UpdatePower() override;
  /// The hero's cooldown bonuses do not count, and nothing evolves.
  void OnLevelUpFinish() override { UpdateNumber(); }

 private:
  Routine SkillAnimationCoroutine();

  int selectingChapter_;
  float basePower_ = 0;
};

/// The one skill through which every shooting alien fires its single fireball.
class FireBallAlienSkill : public BossSkill {
 public:
  /// False while a boss is on the field.
  bool enable = true;

  FireBallAlienSkill();

  void SpawnSkillObjects() override;
  /// Lets the fireballs in flight be destroyed when they are spent.
  void DisableBossSkillObjects() override;

  /// Fires once, some seconds from now, from wherever the shooter then stands.
  Routine ShootingRoutine(Ref<SceneObject> shooter);
  RoutineHandle ShootABulletToPlayerDelay(Ref<SceneObject> shooter);
  void ShootABulletToPlayer(Vec3 startPosition);

 private:
  UDynamicPool<SBossFireballFX> fireballPool_;
};

/// A mini boss's fan of fireballs.
class MiniFireBall : public BossSkill {
 public:
  explicit MiniFireBall(Ref<SceneObject> objectContainer);

  void SpawnSkillObjects() override;

 private:
  Routine SkillCoroutine() override;

  Ref<SceneObject> objectContainer_;
  UDynamicPool<SBossFireballFX> fireballPool_;
};

}  // namespace quarnix
