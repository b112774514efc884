#pragma once

#include "engine/scene/Ref.h"

namespace quarnix {

class SMainState;
struct HomeScreen;

/// The middle tab: the planet to play, the pass's bar and the challenge's switch.
Ref<SMainState> BuildMainState(const HomeScreen& home);

}  // namespace quarnix
