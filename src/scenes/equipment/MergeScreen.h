#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class MergeEquipmentScreen;
class Scene;

/// It shows as soon as it is made.
Ref<MergeEquipmentScreen> BuildMergeScreen(Scene& scene);

}  // namespace quarnix
