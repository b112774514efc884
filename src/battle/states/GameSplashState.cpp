/*
 * Picks the state after the splash, and on a first launch resets the run record and sets up its
 * scene before play begins.
 */
#include "battle/states/GameSplashState.h"

#include "battle/arena/SceneController.h"
#include "battle/states/RunSetup.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"

namespace quarnix {

void GameSplashState::OnFirstFrame() {
  // Set below during the first launch, so true here means a later one.
  if (DataController().FirstTimeOpen()) return ChangeState("GameStartState");

  constexpr int kFirstChapter = 1;
  DataController().SetFirstTimeOpen(true);
  GameInstance().isTutorialEnable = true;
  DataController().GetGameData().ResetGameStateData(kFirstChapter);
  SelectRecordedChapter();
  PrepareSkills();
  sceneController->SetupScene(GameInstance().sceneType);
  ChangeState("GamePlayState");
}

}  // namespace quarnix
