#pragma once

namespace quarnix {

struct MainScene;

/// The camera, and the machine that leads from the home screen through a battle to its result.
void BuildRun(MainScene& main);

}  // namespace quarnix
