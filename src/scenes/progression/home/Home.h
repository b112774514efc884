#pragma once

namespace quarnix {

struct MainScene;

/// Fills the home screen with the chapters, the trials, the energy, the locks and the badges, and gives the
/// root the controllers behind them.
void BuildHome(MainScene& main);

}  // namespace quarnix
