/*
 * Declares the builder of the popup for held skills and evolutions.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class SPopupMenu;
class Scene;

Ref<SPopupMenu> BuildSkillSuggestionPopup(Scene& scene);

}  // namespace quarnix
