#pragma once

namespace quarnix {

struct MainScene;

/// The piggy bank's controller, popup and home button.
void AddPiggyBank(MainScene& main);

}  // namespace quarnix
