#pragma once

#include "skills/boss/Bombs.h"
#include "skills/boss/SNewBossSkill.h"

namespace quarnix {

/// The boss drops strings of bombs where it walks, for as long as the state lasts. Once left, the state stays
/// quiet, so it belongs to a boss's last health band.
class SBombDroppingState : public SNewBossSkill {
 public:
  Template<SScatterBomb> bomb;

  void StartSkillCoroutine() override;
  void SpawnABomb();
  /// Drops a bomb at every second call.
  void SpawnBombWithCondition();

 protected:
  explicit SBombDroppingState(int firstCount) : count_(firstCount) {}

  /// One step of a string.
  virtual void Drop() = 0;

 private:
  void SpawnSkillObjects() override { icebombPool_ = MakePool(bomb, {.growStep = 5, .readyMade = 10}); }
  Routine SkillCoroutine() override;

  UDynamicPool<SScatterBomb> icebombPool_;
  int count_;
  bool wasStarted_ = false;
};

class SIceBombSkill : public SBombDroppingState {
 public:
  /// At every step, with a bomb or without.
  Event<> SpawnBombEvent;

  SIceBombSkill() : SBombDroppingState(1) {}

 private:
  void Drop() override;
};

class SBouncyBulletBomdState : public SBombDroppingState {
 public:
  SBouncyBulletBomdState() : SBombDroppingState(0) {}

 private:
  void Drop() override { SpawnABomb(); }
};

/// Lobs a pattern of bombs into the hero's way, turned further at every throw.
class SExplosionBombState : public SNewBossSkill {
 public:
  Template<SExplosionBomb> explosionBomb;

 private:
  void SpawnSkillObjects() override {
    bombPool_ = MakePool(explosionBomb, {.growStep = 20, .readyMade = 20});
  }
  Routine SkillCoroutine() override;

  void Throw(Vec3 destination);

  UDynamicPool<SExplosionBomb> bombPool_;
  /// The pattern's turn in degrees.
  int activeTime_ = 0;
};

}  // namespace quarnix
