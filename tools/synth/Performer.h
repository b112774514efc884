#pragma once

#include "synth/Recipe.h"
#include "synth/Signal.h"

namespace quarnix::synth {

/// Plays a recipe and masters the result.
Stereo Perform(const Effect& effect);
Stereo Perform(const Song& song);

}  // namespace quarnix::synth
