#pragma once

namespace quarnix {

struct GameData;

/// Makes a save that was read from a file safe to play: no list is too short, no id that the game looks up
/// is unknown, and no entry is missing where the game expects one. The ranges of the numbers are the records'
/// own, which the read holds them to. What does not fit is mended or left out, with a line in the log.
void RepairSave(GameData& data);

}  // namespace quarnix
