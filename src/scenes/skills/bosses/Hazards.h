#pragma once

#include "skills/boss/AttackEffects.h"
#include "skills/boss/Bombs.h"
#include "skills/boss/Poison.h"

/// The templates of all that enemies send or leave, and the warnings that announce it.
namespace quarnix::hazards {

Ref<SBossFireballFX> AlienFireball(Scene& scene);
Ref<SMiniFireBallFX> MiniBossFireball(Scene& scene);
Ref<SBossFireballFX> BossFireball(Scene& scene);
Ref<SBouncyFireBall> BouncyFireball(Scene& scene);
inline constexpr float kWaveWidth = 1.3f;
Ref<STsunamiBullet> Wave(Scene& scene);
Ref<SBossThunderFX> Thunder(Scene& scene);
Ref<SDamagePlayer> ChargeField(Scene& scene);

Ref<SIceBomb> IceBomb(Scene& scene);
Ref<SBouncyBulletBomb> BouncyBomb(Scene& scene);
Ref<SExplosionBomb> ThrownBomb(Scene& scene);

Ref<SPoisonSwam> Swamp(Scene& scene);
Ref<SPoisonTrail> PoisonTrail(Scene& scene);

inline constexpr float kFlameLength = 6.5f;
/// Along the parent's heading, and off at first.
Ref<SBossFlameThrower> AddFlameThrower(SceneObject& boss);

/// A hidden red strip on the ground from the object along its heading, as long and as wide as `size`.
SceneObject& MakeLane(SceneObject& object, Vec2 size);
SceneObject& MakeLine(SceneObject& object, float length);
/// A red circle that fills in the given time when it is played.
Ref<ParticleSystem> AddWarningCircle(SceneObject& object, float radius, float seconds);

}  // namespace quarnix::hazards
