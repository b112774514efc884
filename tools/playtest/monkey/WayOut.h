#pragma once

#include <functional>

namespace quarnix {

class Playtest;
class Random;

/// The hero is in the arena and the clock runs.
bool IsFighting();
/// A finger can reach the play button.
bool IsAtHome();

/// Tries whatever the screen offers, exits first, until `hasArrived`. Throws FatalError if nothing helps.
void FindWayOut(Playtest& game, Random& random, const std::function<bool()>& hasArrived);

}  // namespace quarnix
