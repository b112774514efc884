/*
 * Declares the builders of the win and lose screens, used as templates.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace quarnix {

class SGameWinUI;

Ref<SGameWinUI> BuildWinScreen(Scene& scene);
Ref<SGameWinUI> BuildLoseScreen(Scene& scene);

}  // namespace quarnix
