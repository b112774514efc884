#pragma once

namespace quarnix {

/// Adds to the coins that the run has gathered, and tells the battle screen.
void AddRunCoins(int coins);

/// What a health card and a chest's health box give.
void RecoverQuarterOfHealth();

}  // namespace quarnix
