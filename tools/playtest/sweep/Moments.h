#pragma once

// Finding the moments: the script is played once through, and every frame that writes the save or opens or
// closes a popup, every write that follows another in one frame, and one other frame in each second are
// moments at which the game is killed.

#include <cstdint>
#include <string>

#include "playtest/sweep/Record.h"

namespace quarnix {

class Playtest;

namespace sweep {

/// Plays the script through, keeping in `record` what the play held, and kills it at each moment in a copy
/// of this process, straight away and once after going to the background; `record` keeps how each came back.
void PlayAndKill(Playtest& game, Record& record, const std::string& script, std::uint64_t seed);

}  // namespace sweep
}  // namespace quarnix
