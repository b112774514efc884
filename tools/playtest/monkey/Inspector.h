#pragma once

#include <cstddef>
#include <string>

#include "playtest/RunWatch.h"

namespace quarnix {

class Playtest;

/// Knows what must hold of the running game whatever the player does.
class Inspector {
 public:
  /// A save that is already there is not the game's work, and passes. It watches every frame of the game.
  explicit Inspector(Playtest& game);
  ~Inspector();
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  /// Throws FatalError at a popup that is open twice or over a running fight, a negative balance, a save that
  /// does not read back as written, or a logged error that a full disk does not explain.
  void Check();
  /// For a game that has gone to the background, from which it may never return.
  void CheckAllIsSaved();

 private:
  void CheckSaveFile();
  void CheckLog();
  /// After each frame. Throws FatalError, in the frame that restores it, at a resumed run that is not what
  /// was last saved.
  void Watch();

  Playtest& game_;
  std::string checkedSave_, watchedSave_;
  int watchedWrites_ = 0;
  RunWatch runs_;
  std::size_t checkedLines_ = 0;
};

}  // namespace quarnix
