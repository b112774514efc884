/*
 * Declares the builder of the screen shown during a battle.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace quarnix {

class SGamePlayUI;

Ref<SGamePlayUI> BuildBattleScreen(Scene& scene);

}  // namespace quarnix
