#pragma once

namespace quarnix {

struct MainScene;

/// The shop's tab, the limited-time offers, the piggy bank and the royal pass.
void BuildShop(MainScene& main);

}  // namespace quarnix
