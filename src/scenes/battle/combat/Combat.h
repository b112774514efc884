#pragma once

namespace quarnix {

struct MainScene;

/// The hero, the catalogue of enemies, the off-screen indicators and the rules of what collides.
void BuildCombat(MainScene& main);

}  // namespace quarnix
