#pragma once

#include "engine/animation/RigRenderer.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {

/// Makes a figure flinch and light up whenever the returned component is triggered.
Ref<SSpritePingPong> AddHitFlash(const Ref<RigRenderer>& figure, Color flash = kWhite.WithAlpha(0.9f));

}  // namespace quarnix
