/*
 * Gathers experience and raises the level when it reaches the threshold, announcing both.
 */
#include "battle/player/LevelUpHandler.h"

#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "data/SDataFactory.h"

namespace quarnix {

void LevelUpHandler::ExpAcquired(float exp) {
  if (!enabled) return;
  currentExp += exp;
  OnExpAcquired(currentExp);
  // The count rises only once the threshold is reached, and only a count of 0 levels up here.
  if (currentExp >= float(nextLevelExp) && numberOfLevelUp++ == 0) LevelUp();
}

void LevelUpHandler::SetCurrentLevel(int level) {
  characterProperties_.level = level;
  nextLevelExp = DataFactory().GetNextLeverExp(level + 1);
}

void LevelUpHandler::LevelUp() {
  // Surplus is dropped: 130 gathered towards 100 restarts at 0, not 30.
  currentExp = 0;
  const int level = ++characterProperties_.level;
  nextLevelExp = DataFactory().GetNextLeverExp(level);
  OnPlaySfxLevelUp();
  if (level < 2) return;
  Events().OnExpTutorialHided();
  GetMessageManager().SendMessage({YuxoMessageType::OnPlayerLevelUp});
}

}  // namespace quarnix
