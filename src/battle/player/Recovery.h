#pragma once

#include "core/ClassInstanceCore.h"

namespace quarnix {

class PlayerProperties;

/// All of the hero's healing.
class Recovery : public ClassInstanceCore {
 public:
  explicit Recovery(PlayerProperties& properties) : playerProperties_(properties) {}

  /// Heals by the amount, raised by the healing bonuses and the run's modifier.
  void Recover(float amount);
  void RecoverFivePercent();
  /// A share of the missing health, without bonuses.
  void RecoverAfterLevelup();
  /// Starts the regeneration, unless it runs already.
  void CheckAndStartRecoveryRoutine();
  void StartRecoveryOverTime() { RestartCoroutine(recoveryRoutine_, Regenerate(firstHealWaits)); }

  /// The regeneration begins with its wait rather than a heal. A resumed run's has healed already, before the
  /// run was left.
  bool firstHealWaits = false;

  /// The health before and after, and the heal before it was cut to the maximum.
  Event<float, float, float> OnCharacterRecovery;

 private:
  void Heal(float heal);
  Routine Regenerate(bool waitFirst);

  PlayerProperties& playerProperties_;
  RoutineHandle recoveryRoutine_;
};

}  // namespace quarnix
