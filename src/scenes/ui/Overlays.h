#pragma once

#include "scenes/kit/Layouts.h"
#include "ui/SUIMask.h"

namespace quarnix {

enum class Iris : std::uint8_t { Open, Closed };

/// A black iris over everything else on the screen.
Ref<SUIMask> BuildIris(kit::Parent parent, Iris start);

/// The popup queues and the toast, which the whole game scene shares.
void BuildPopupServices(Scene& scene);

}  // namespace quarnix
