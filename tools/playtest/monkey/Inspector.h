#pragma once

#include <cstddef>
#include <string>

namespace quarnix {

class Playtest;

/// Knows what must hold of the running game whatever the player does.
class Inspector {
 public:
  explicit Inspector(Playtest& game) : game_(game) {}

  /// Throws FatalError at a negative balance, a save that does not read back as written, or a logged error
  /// that a failing disk does not explain.
  void Check();

 private:
  void CheckSaveFile();
  void CheckLog();

  Playtest& game_;
  std::string checkedSave_;
  std::size_t checkedLines_ = 0;
};

}  // namespace quarnix
