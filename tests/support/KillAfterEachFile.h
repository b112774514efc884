#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "playtest/Playtest.h"

namespace quarnix {

/// Plays a step once whole, to count the files that it writes, and then once for each of them: the game dies
/// straight after so many of them have reached the disk, none the first time and all of them the last. Each
/// play starts from an empty disk, on which `start` prepares and launches the game up to the step. `check`
/// then launches it again from what the disk holds, and is told how many of the step's files got there. The
/// game is killed at the end.
inline void KillAfterEachFile(Playtest& game, const std::function<void()>& start,
                              const std::function<void()>& step,
                              const std::function<void(int files)>& check) {
  const auto play = [&](std::optional<int> filesToKeep) {
    if (game.IsRunning()) game.Kill();
    game.memory.files.clear();
    start();
    const int before = game.memory.writes;
    game.memory.filesLeft = filesToKeep;
    step();
    game.Kill();
    game.memory.filesLeft.reset();
    return game.memory.writes - before;
  };
  const int files = play(std::nullopt);
  EXPECT_GT(files, 0) << "the step writes nothing";
  for (int kept = 0; kept <= files; ++kept) {
    play(kept);
    check(kept);
  }
  if (game.IsRunning()) game.Kill();
}

}  // namespace quarnix
