/*
 * Declares the builder of the chapter chest menu.
 */
#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class SGameUI;
class Scene;

Ref<SGameUI> BuildChapterChestMenu(Scene& scene);

}  // namespace quarnix
