#include "playtest/monkey/WayOut.h"

#include <map>

#include "battle/states/GamePlayState.h"
#include "engine/Log.h"
#include "engine/ports/Ads.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

constexpr double kGlance = 0.5;
constexpr int kMostGlances = 240;
/// The likeliest first.
constexpr std::string_view kExits[] = {"Leave", "HomeButton", "NoThanks", "Cancel",     "Close",
                                       "Back",  "Return",     "MainTab",  "PauseButton"};

bool IsInBattle() {
  const auto* battle = CurrentScene().Find<GamePlayState>();
  return battle && battle->IsActiveAndEnabled();
}

}  // namespace

bool IsFighting() { return IsInBattle() && GetTime().Scale() > 0 && !App().GetPorts().ads->CoversScreen(); }

bool IsAtHome() {
  return std::ranges::any_of(Tappables(),
                             [](const Tappable& button) { return button.object->Name() == "PlayButton"; });
}

void FindWayOut(Playtest& game, const std::function<bool()>& hasArrived) {
  // An exit gets a few tries before anything else gets its first.
  constexpr int kHeadStart = 3;
  std::map<std::string, int> tries;
  const auto reluctance = [&tries](const Tappable& button) {
    const auto exit = std::ranges::find(kExits, button.object->Name());
    return std::pair(tries[button.object->Name()] - (exit == std::end(kExits) ? 0 : kHeadStart), exit);
  };

  for (int glance = 0; !hasArrived(); ++glance) {
    if (glance == kMostGlances) Fatal("there is no way out of this screen");
    game.ReleaseStick();
    // A run may be waiting for the first touch of its stick.
    if (IsInBattle()) game.TapAt(game.display.Size() * Vec2(0.01f, 0.7f));
    if (hasArrived()) return;
    if (const std::vector<Tappable> buttons = Tappables(); !buttons.empty()) {
      const Tappable button = std::ranges::min(buttons, {}, reluctance);
      ++tries[button.object->Name()];
      game.log.Write("Way out: tap " + button.object->Name());
      game.TapAt(button.point);
    }
    game.Wait(kGlance);
  }
}

}  // namespace quarnix
