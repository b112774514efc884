/*
 * Declares the builders of the pause, resurrection and continue popups, used as scene templates.
 */
#pragma once

#include "engine/scene/Scene.h"

namespace quarnix {

class SContinueBattlePopup;
class SPopupMenu;

Ref<SPopupMenu> BuildPauseMenu(Scene& scene);
Ref<SPopupMenu> BuildResurrectionPopup(Scene& scene);
Ref<SContinueBattlePopup> BuildContinueBattlePopup(Scene& scene);

}  // namespace quarnix
