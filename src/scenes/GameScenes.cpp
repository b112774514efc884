#include "scenes/GameScenes.h"

namespace quarnix {

SceneCatalog GameScenes() { return {}; }

}  // namespace quarnix
