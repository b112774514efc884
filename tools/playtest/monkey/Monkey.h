#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "playtest/monkey/StartingSave.h"

namespace quarnix {

class Playtest;

struct MonkeyReport {
  std::uint64_t seed = 0;
  Stage start = Stage::New;
  int steps = 0, screensSeen = 0;
  /// The first one ends the game, and comes with what was on the screen and the last steps.
  std::optional<std::string> fault;

  std::string ToJson() const;
};

/// Launches the game and abuses it for so many minutes, after which it must still find its way home.
/// Consecutive seeds start from a new, a mid-game and an end-game save in turn.
MonkeyReport LetMonkeyPlay(Playtest& game, std::uint64_t seed, double minutes);

}  // namespace quarnix
