#pragma once

namespace quarnix {

struct MainScene;

/// The limited-time offers' controller, popup and home button.
void AddOffers(MainScene& main);

}  // namespace quarnix
