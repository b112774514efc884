#pragma once

namespace quarnix {

struct MainScene;

/// The royal pass's window, and the red dot on its bar.
void AddRoyalPass(MainScene& main);

}  // namespace quarnix
