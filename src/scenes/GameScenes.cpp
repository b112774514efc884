/*
 * Pairs each scene's name with its builder and its steps; "Main" gets the music steps first, then
 * the one that makes graphics room.
 */
#include "scenes/GameScenes.h"

#include "engine/graphics/Graphics.h"

#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/Sounds.h"

namespace quarnix {

SceneCatalog GameScenes() {
  std::vector<std::function<void()>> mainSteps = MusicLoadingSteps();
  mainSteps.emplace_back([] { GetGraphics().MakeRoomAhead(); });
  return {{"LoadingScene", BuildLoadingScene, {}}, {"Main", BuildMainScene, std::move(mainSteps)}};
}

}  // namespace quarnix
