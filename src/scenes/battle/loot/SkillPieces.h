#pragma once

#include "scenes/kit/Layouts.h"

namespace quarnix {

class SStarBoxContainer;

/// Five stars of that size, or one red one. With `titled` the red one stands beside the word for it.
Ref<SStarBoxContainer> AddStarBox(kit::Parent parent, float starSize, bool titled = false);

}  // namespace quarnix
