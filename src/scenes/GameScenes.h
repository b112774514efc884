#pragma once

#include "engine/scene/SceneCatalog.h"

namespace quarnix {

/// The scenes of Quarnix, the one that it starts with first.
SceneCatalog GameScenes();

}  // namespace quarnix
