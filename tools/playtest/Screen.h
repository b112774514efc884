#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace quarnix {

class SceneObject;

/// The running application's interface in a player's words. With no application running it is empty.
namespace Screen {

/// The visible labels in painting order, without colour tags and with line breaks as spaces.
/// A label behind a popup counts; one that is faded out, masked or off the screen does not.
std::vector<std::string> Texts();
bool Shows(std::string_view text);

/// Whatever a tap would set off now, each as "Parent/Name" followed by any text on it.
std::vector<std::string> Buttons();

/// A pixel at which a finger reaches the target: a label that reads exactly so, else an object of that name,
/// else a label that contains it. "Shop/Buy" looks below an object named "Shop", and "Buy#2" takes the
/// second. Throws FatalError, naming what is in the way, when there is none.
Vec2 Locate(std::string_view target);
Vec2 Locate(const SceneObject& object);

}  // namespace Screen
}  // namespace quarnix
