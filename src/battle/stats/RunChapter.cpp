/*
 * Tells which chapter is selected and which one sets the enemies' strength.
 */
#include "battle/stats/RunChapter.h"

#include "battle/arena/ThemeController.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"

namespace quarnix {

int SelectedChapter() { return ServiceAccess::GameInstance().themeController->selectingChapter; }

int EnemyPowerChapter() {
  if (!ServiceAccess::GameInstance().isChallengeMode) return SelectedChapter();
  // With chapter 6 the latest unlocked, the challenge's enemies have the power of chapter 5.
  return ServiceAccess::DataController().GetGameData().lastestUnlockedChapter - 1;
}

}  // namespace quarnix
