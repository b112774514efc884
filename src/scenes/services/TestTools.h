#pragma once

namespace quarnix {

struct MainScene;

/// The cheat menu and the overlays, which only test devices get to see. They come after the run's states.
void BuildTestTools(MainScene& main);

}  // namespace quarnix
