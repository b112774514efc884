#pragma once

namespace quarnix {

struct HomeScreen;

/// The refill timer under the energy counter, and the popup that the counter opens.
void BuildEnergy(const HomeScreen& home);

}  // namespace quarnix
