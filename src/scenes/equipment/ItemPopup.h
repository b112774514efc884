#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class PopUpEquipment;
class Scene;

/// The popup of one item with its downgrade menu, switched off until it is displayed.
Ref<PopUpEquipment> BuildItemPopup(Scene& scene);

}  // namespace quarnix
