/*
 * Declares the builders of two announcement popups, with forward declarations for their types.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class SFunctionUnlockMenu;
class SPopupMenu;
class Scene;

Ref<SFunctionUnlockMenu> BuildFunctionUnlockMenu(Scene& scene);
Ref<SPopupMenu> BuildUserLevelUpPopup(Scene& scene);

}  // namespace quarnix
