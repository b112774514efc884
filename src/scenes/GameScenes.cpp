#include "scenes/GameScenes.h"

#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "scenes/Sounds.h"

namespace quarnix {

SceneCatalog GameScenes() {
  return {{"LoadingScene", BuildLoadingScene, {}}, {"Main", BuildMainScene, MusicLoadingSteps()}};
}

}  // namespace quarnix
