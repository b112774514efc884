#include "scenes/GameScenes.h"

#include "scenes/MainScene.h"

namespace quarnix {

SceneCatalog GameScenes() { return {{"Main", BuildMainScene}}; }

}  // namespace quarnix
