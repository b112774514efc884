#pragma once

#include "skills/boss/EnemyProjectiles.h"
#include "skills/boss/SNewBossSkill.h"

namespace quarnix {

class SBossThunderFX;

/// An attack that waits out its cooldown and is then led by the boss's animation.
class SAnimatedBossSkill : public SNewBossSkill {
 protected:
  /// Stops the boss and lets it turn after the hero only slowly.
  void TakeAim();
  void WalkOn();

 private:
  Routine SkillCoroutine() override;
};

/// Rings of eight fireballs, each ring aimed at the gaps of the one before.
class SFireBallState : public SAnimatedBossSkill {
 public:
  Template<SBossFireballFX> fireballFXPrefab;

 private:
  void SpawnSkillObjects() override;
  void OnEnterEffect() override;
  void OnStopEffect() override;

  Routine FireWaves();

  UDynamicPool<SBossFireballFX> fireballPool_;
};

/// A red line, and then a string of bouncing fireballs along it.
class SBouncyFireBallState : public SAnimatedBossSkill {
 public:
  Template<SceneObject> redline;
  Template<SBouncyFireBall> bossBouncyFireballPrefab;

  void SpawnABullet(Vec3 position, Vec3 direction);
  /// From just in front of the boss.
  void SpawnABullet(Vec3 direction);

 protected:
  void StopAiming();

 private:
  void SpawnSkillObjects() override;
  void OnDisabled() override { redline_->SetActive(false); }
  void OnEnterEffect() override { TakeAim(); }
  void OnStartEffect() override { redline_->SetActive(true); }
  void OnStopEffect() override;

  Routine FireString();

  Ref<SceneObject> redline_;
  UDynamicPool<SBouncyFireBall> bouncyFireballPool_;
};

/// The same aiming, but the animation times each shot and the end.
class SBouncyFireBallAlter : public SBouncyFireBallState {
 public:
  Ref<SceneObject> shootPoint;

  void Shoot() { SpawnABullet(shootPoint->Position(), bossTransform->Forward()); }
  void StopShooting();
};

/// Lightning, first on the hero and then around them.
class SThunderState : public SAnimatedBossSkill {
 public:
  Template<SBossThunderFX> thunderFXprefab;

 private:
  void SpawnSkillObjects() override;
  void OnEnterEffect() override;
  void OnStartEffect() override { StartCoroutine(Strike()); }
  void OnStopEffect() override;

  Routine Strike();

  UDynamicPool<SBossThunderFX> thunderPool_;
};

/// A fan of waves.
class STsunamiState : public SAnimatedBossSkill {
 public:
  Template<STsunamiBullet> tsunamiBulletPrefab;

 private:
  void SpawnSkillObjects() override;
  void OnEnterEffect() override { TakeAim(); }
  void OnStopEffect() override;

  UDynamicPool<STsunamiBullet> bulletPool_;
};

}  // namespace quarnix
