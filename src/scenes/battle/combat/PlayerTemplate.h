#pragma once

#include "engine/scene/Scene.h"

namespace quarnix {

class SPlayer;

/// The hero, with their stick, sensors and sounds.
Ref<SPlayer> BuildPlayer(Scene& scene);

}  // namespace quarnix
