#pragma once

#include "battle/alien/SAlien.h"

namespace quarnix {

class SBossHealthBar;
class StateMachine;

/// A chapter's boss. It is made for one fight, which its state machine leads from arrival to death.
class SNewBoss : public SAlien {
 public:
  /// Takes the numbers for this moment of the run, whatever the index.
  void ChangeType(int index) override;

  Ref<StateMachine> stateMachine;
  Ref<SBossHealthBar> bossHealthBar;
  /// Its death wins the run.
  bool isLastBoss = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAlienTakeDamage(float damage) override;
  void OnAlienDie(DamageMessage message) override;
};

}  // namespace quarnix
