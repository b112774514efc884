#pragma once

#include "engine/animation/RigRenderer.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {

/// Makes a figure flinch whenever the returned component is triggered, and takes `light` up to 1 and back to
/// 0.
Ref<SSpritePingPong> AddHitFlash(const Ref<RigRenderer>& figure, const Callback<float>& light);

}  // namespace quarnix
