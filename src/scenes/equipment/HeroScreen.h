#pragma once

namespace quarnix {

struct MainScene;

/// Fills the page of the Hero tab.
void BuildHeroScreen(MainScene& main);

}  // namespace quarnix
