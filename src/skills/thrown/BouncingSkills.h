#pragma once

#include "skills/PooledSkill.h"
#include "skills/thrown/BouncyBalls.h"

namespace quarnix {

/// A skill that waits out its cooldown and then sends bouncing things off in random directions.
class BouncingSkill : public PooledSkill {
 protected:
  using PooledSkill::PooledSkill;

  Routine SkillCoroutine() override;

 private:
  virtual SBouncyBall& NextBall() = 0;
  virtual Vec3 StartPosition() const { return PlayerPosition(); }
};

/// Kicks balls that glance off aliens; once evolved, balls that plough through them.
class SoccerSkill final : public BouncingSkill {
 public:
  explicit SoccerSkill(const ISkillBulletReferences& references);

 private:
  SBouncyBall& NextBall() override;

  SkillPool<SAlienBouncyBall> ballPool_;
  SkillPool<SBouncyBall> evolutionBallPool_;
};

/// Launches drills. Its evolution ends the volleys and lets one hunting drill loose for good.
class DrillSkill final : public BouncingSkill {
 public:
  explicit DrillSkill(const ISkillBulletReferences& references);

 private:
  void OnEvolutionTriggered() override;
  Routine SkillCoroutine() override;
  SBouncyBall& NextBall() override { return *bulletPool_.GetObject(); }
  Vec3 StartPosition() const override { return Flat(PlayerPosition()) + kProjectileOffset; }

  void SpawnEvolutionDrill();

  SkillPool<SDrillkBullet> bulletPool_;
  SkillPool<SEvolutionDrill> evolutionDrillPool_;
};

}  // namespace quarnix
