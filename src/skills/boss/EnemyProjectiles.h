#pragma once

#include "battle/movement/Movers.h"
#include "core/Pool.h"

namespace quarnix {

/// Hurts the hero once each time they enter its trigger. The collision layers let nobody else in.
class SDamagePlayer : public BehaviourCore {
 public:
  /// Set by the skill at every launch.
  float power = 0;
  Callback<> OnPlayerTouched;
  Event<> OnPlayerTouchedEvent;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// Something that an enemy leaves or sends and that goes back to its pool when it is spent.
class SHazard : public BehaviourCore {
 public:
  Ref<SDamagePlayer> damagePlayer;
  bool destroyAfterDisappear = false;

  void Hide();
};

struct Shot {
  Vec3 position;
  /// Degrees.
  float heading;
  float power;
  /// Without one the template's stays.
  std::optional<float> speed;
};

/// Flies straight until it hits the hero or its time is up.
class SEnemyProjectile : public SHazard {
 public:
  Ref<SMoveForward> moveForward;

  void Fire(const Shot& shot);

 protected:
  explicit SEnemyProjectile(float delayDissappear) : delayDissappear_(delayDissappear) {}

  void OnCreated() override;
  void OnEnabled() override;

 private:
  float delayDissappear_;
};

class SBossFireballFX : public SEnemyProjectile {
 public:
  SBossFireballFX() : SEnemyProjectile(5) {}
};

class SIceBullet : public SEnemyProjectile {
 public:
  SIceBullet() : SEnemyProjectile(4) {}
};

class STsunamiBullet : public SEnemyProjectile {
 public:
  STsunamiBullet() : SEnemyProjectile(10) {}
};

/// Notices the hero's guardians.
class SFireringCollisionDetector : public Component {
 public:
  Callback<> OnFireringCollided;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// A mini boss's fireball, which a guardian can swat.
class SMiniFireBallFX : public SBossFireballFX {
 public:
  Ref<SFireringCollisionDetector> fireringCollisionDetector;

 private:
  void OnCreated() override;
};

/// Bounces off the first wall that it meets and is spent on the second.
class SBouncyFireBall : public SEnemyProjectile {
 public:
  int numberOfBoundBeforeHide = 2;
  Event<> OnForwardVectorChanged;

  SBouncyFireBall() : SEnemyProjectile(7) {}

 private:
  void OnEnabled() override;
  void OnTriggerEnter(Collider& other) override;

  int bouncNum_ = 0;
};

/// From an enemy's feet to where its projectiles start.
inline constexpr Vec3 kEnemyProjectileOffset{0, 0.5f, 0};

/// The turn from the aim, in degrees, of one of `count` shots that fan out evenly around it.
constexpr float FanTurn(int index, int count) {
  constexpr float kSpacing = 20;
  const float subAngle = kSpacing * float(count - 1) / 2;
  return kSpacing * float(index) - subAngle;
}

/// Eight shots in a star, the first along the shot's own heading.
template <class Projectile>
void FireRing(UDynamicPool<Projectile>& pool, Shot shot) {
  constexpr int kCount = 8;
  for (int i = 0; i < kCount; ++i, shot.heading += 360.0f / kCount) pool.GetObject()->Fire(shot);
}

}  // namespace quarnix
