#pragma once

#include <cstddef>
#include <string>

namespace quarnix {

class Playtest;

/// Knows what must hold of the running game whatever the player does.
class Inspector {
 public:
  /// A save that is already there is not the game's work, and passes.
  explicit Inspector(Playtest& game);

  /// Throws FatalError at a popup that is open twice or over a running fight, a negative balance, a save that
  /// does not read back as written, or a logged error that a full disk does not explain.
  void Check();
  /// For a game that has gone to the background, from which it may never return.
  void CheckAllIsSaved();

 private:
  void CheckSaveFile();
  void CheckLog();

  Playtest& game_;
  std::string checkedSave_;
  std::size_t checkedLines_ = 0;
};

}  // namespace quarnix
