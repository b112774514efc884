#pragma once

namespace quarnix {

struct GameData;

/// Makes a save that was read from a file safe to play: no list is too short, and no number that the game
/// uses as an index is out of range. Throws a `DataError` where the right value is not plain.
void RepairSave(GameData& data);

}  // namespace quarnix
