#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnix {

class Playtest;

/// One place where bytes from outside enter the game.
struct Reader {
  std::string_view name;
  /// Sound inputs to start from, given a game that has been played.
  std::vector<std::string> (*samples)(Playtest& played);
  /// Runs the reader alone and gives what it understood. Throws `std::runtime_error` if it refuses.
  std::string (*read)(Playtest& game, std::string_view input);
  /// Puts the input in its place and launches the game.
  void (*launch)(Playtest& game, std::string_view input);
};

/// Throws FatalError, listing the readers, at an unknown name.
const Reader& FindReader(std::string_view name);

}  // namespace quarnix
