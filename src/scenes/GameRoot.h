#pragma once

#include "core/SGameInstance.h"

namespace quarnix {

/// The root object of the game scene, with the steps that make and start its controllers.
Ref<SGameInstance> BuildGameRoot(Scene& scene);

}  // namespace quarnix
