/*
 * Turns the run's progress, read afresh at each call, into a boss's health.
 */
#include "battle/alien/BossHealth.h"

#include "battle/stats/PlayerProperties.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"

namespace quarnix {

float BossHealth(float addtionalPower, float healthMultiple) {
  const GameStateData& run = *ServiceAccess::DataController().GetGameStateData();
  const int minutes = Utils::GetMinutes(float(run.currentTotalSeconds));
  // Power 10, multiple 2, minute 5, level 4 and chapter 3 give 10 * 2 * 60 / 100 = 12.
  return addtionalPower * healthMultiple * float(minutes * GetPlayerProperties().level * run.currentChapter) /
         100;
}

}  // namespace quarnix
