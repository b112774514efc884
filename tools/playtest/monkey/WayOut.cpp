/*
 * Tells where the game stands, and steers it to a wanted place by tapping. FindWayOut asks its
 * caller's condition again and again, and between the answers taps one reachable button and lets
 * the game run on. The other functions only read the current scene, so they can serve as such
 * conditions.
 */
#include "playtest/monkey/WayOut.h"

#include "battle/states/GamePlayState.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/ports/Ads.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Widget.h"
#include "playtest/Playtest.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {
namespace {

constexpr double kGlance = 0.5;
constexpr int kMostGlances = 240;
/// The likeliest first.
constexpr std::string_view kExits[] = {"Leave", "HomeButton", "NoThanks", "Cancel",     "Close",
                                       "Back",  "Return",     "MainTab",  "PauseButton"};

/// Mostly an exit, but not always, because one may lead round in a circle.
const Tappable& PickWayOut(const std::vector<Tappable>& buttons, Random& random) {
  // A name that is not listed ranks behind all exits. The buttons must not be empty.
  const auto rank = [](const Tappable& button) { return std::ranges::find(kExits, button.object->Name()); };
  const Tappable& best = *std::ranges::min_element(buttons, {}, rank);
  return rank(best) != std::end(kExits) && random.Chance(0.8f) ? best : random.Pick(buttons);
}

}  // namespace

bool IsInBattle() {
  const auto* battle = CurrentScene().Find<GamePlayState>();
  return battle && battle->IsActiveAndEnabled();
}

std::vector<std::string> OpenPopups() {
  std::vector<std::string> open;
  // Looks at root objects only, so a popup nested in another object is not listed.
  for (const SceneObject* root : CurrentScene().Roots()) {
    const auto* popup = root->Get<SPopupMenu>();
    if (popup && popup->IsActiveAndEnabled() && popup->wrapper && Widget::Of(*popup->wrapper).takesTaps)
      open.push_back(root->Name());
  }
  return open;
}

bool IsFighting() { return IsInBattle() && GetTime().Scale() > 0 && !App().GetPorts().ads->CoversScreen(); }

bool IsAtHome() {
  return std::ranges::any_of(Tappables(),
                             [](const Tappable& button) { return button.object->Name() == "PlayButton"; });
}

void FindWayOut(Playtest& game, Random& random, const std::function<bool()>& hasArrived) {
  // Gives up after 240 glances of half a second, about two minutes of game time. Arrival is tested
  // first, so it still counts at the last glance.
  for (int glance = 0; !hasArrived(); ++glance) {
    if (glance == kMostGlances) Fatal("there is no way out of this screen");
    game.ReleaseStick();
    // A run may be waiting for the first touch of its stick.
    if (IsInBattle()) game.TapAt(game.display.Size() * Vec2(0.01f, 0.7f));
    // The tap on the stick may already have done it, and a further tap could lead away again.
    if (hasArrived()) return;
    if (const std::vector<Tappable> buttons = Tappables(); !buttons.empty()) {
      const Tappable& button = PickWayOut(buttons, random);
      // Logged before the tap, which may destroy the button's object.
      game.log.Write("Way out: tap " + button.object->Name());
      game.TapAt(button.point);
    }
    // Waits even when there was nothing to tap, so that an animation or a loading screen can pass.
    game.Wait(kGlance);
  }
}

}  // namespace quarnix
