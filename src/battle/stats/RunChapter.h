#pragma once

namespace quarnix {

/// The chapter that is chosen on the home screen or being played.
int SelectedChapter();

/// The chapter that sets the enemies' power: the selected one, or in the daily challenge the one before the
/// latest that is unlocked.
int EnemyPowerChapter();

}  // namespace quarnix
