#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quarnix {

class Playtest;
class Random;

/// The run's battle state is on, whether or not its clock runs.
bool IsInBattle();
/// The hero is in the arena and the clock runs.
bool IsFighting();
/// The names of the popups that take taps, in painting order; a name twice if it is open twice.
std::vector<std::string> OpenPopups();
/// A finger can reach the play button.
bool IsAtHome();

/// Tries whatever the screen offers, exits first, until `hasArrived`. Throws FatalError if nothing helps.
void FindWayOut(Playtest& game, Random& random, const std::function<bool()>& hasArrived);

}  // namespace quarnix
