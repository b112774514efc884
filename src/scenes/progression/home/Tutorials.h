#pragma once

namespace quarnix {

class TutorialController;
struct HomeScreen;

/// Gives the controller its four tutorials, which point at the tabs of this home screen.
void AddTutorials(TutorialController& controller, const HomeScreen& home);

}  // namespace quarnix
