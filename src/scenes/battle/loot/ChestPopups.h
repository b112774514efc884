/*
 * Declares the builders of both chest popups, returned as `SPopupMenu`.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class SPopupMenu;
class Scene;

Ref<SPopupMenu> BuildSkillChestPopup(Scene& scene);
Ref<SPopupMenu> BuildCoinChestPopup(Scene& scene);

}  // namespace quarnix
