#pragma once

#include "playtest/autoplay/Sight.h"

namespace quarnix {

/// Where to lean the stick: of a ring of directions, the one whose next second looks safest and richest.
/// Zero stands still.
Vec2 Steer(const Sight& sight, Vec2 presentLean);

}  // namespace quarnix
