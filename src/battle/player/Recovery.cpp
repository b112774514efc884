/*
 * Every heal here ends in Heal, which alone writes the health and raises the event. Recover scales
 * the amount first and also serves the regeneration coroutine, while the level-up heal goes to
 * Heal directly.
 */
#include "battle/player/Recovery.h"

#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/PlayerProperties.h"
#include "core/SGameInstance.h"

namespace quarnix {
namespace {

constexpr float kRecoveryDelay = 5;

}  // namespace

void Recovery::Recover(float amount) {
  const float bonus =
      playerProperties_.addtionalRecoveryPercentage + playerProperties_.stargateRecoveryPowerPercentage;
  // The two bonuses add up before they apply: an amount of 20 with bonuses of 10 and 15 gives 25,
  // and a run factor of 0.5 then leaves 12.5.
  Heal((amount + amount * bonus / 100) * GameInstance().buffPlayerManager->buffReduceHealth);
}

void Recovery::RecoverFivePercent() { Recover(playerProperties_.maxHealth * 0.05f); }

void Recovery::RecoverAfterLevelup() {
  const float missing = playerProperties_.maxHealth - playerProperties_.health;
  Heal(missing * playerProperties_.levelupRecoveryPercentage / 100);
}

void Recovery::CheckAndStartRecoveryRoutine() {
  if (!recoveryRoutine_.IsRunning()) StartRecoveryOverTime();
}

void Recovery::Heal(float heal) {
  const float previous = playerProperties_.health;
  playerProperties_.health = std::max(std::min(previous + heal, playerProperties_.maxHealth), 0.0f);
  OnCharacterRecovery(previous, playerProperties_.health, heal);
}

Routine Recovery::Regenerate(bool waitFirst) {
  if (waitFirst) co_yield GameSeconds(kRecoveryDelay);
  while (true) {
    if (playerProperties_.health < playerProperties_.maxHealth) {
      Recover(playerProperties_.maxHealth * playerProperties_.recoveryPercentage);
    }
    // The wait stands outside the check, so the loop still gives way at full health instead of
    // spinning without end.
    co_yield GameSeconds(kRecoveryDelay);
  }
}

}  // namespace quarnix
