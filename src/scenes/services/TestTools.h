#pragma once

namespace quarnix {

struct MainScene;

/// The cheat menu and the overlays, which only test devices get to see.
void BuildTestTools(MainScene& main);

}  // namespace quarnix
