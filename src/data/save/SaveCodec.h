#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ports/Clock.h"

namespace quarnix {

class TextResources;
struct GameData;

/// The save of a new player, with the currencies of "collectible_data".
std::shared_ptr<GameData> NewGameData(const TextResources& resources, LocalTime now);

std::string SaveToJson(const GameData& data);

/// Reads the text over a new save, so that a missing key keeps its default, and repairs the result. A value
/// of the wrong kind or out of its range takes the nearest sound one, with a line in the log. Only a text
/// that is no JSON record throws a `DataError`, and leaves `data` as it was. A save that the mends made too
/// large to be written loses the last entries of its largest lists, so that it can be, with room to grow
/// (`SaveFile::kMostShortenedBytes`). Whether the reader had to mend the text or leave out what it does not
/// know, which makes the file a damaged one.
bool ReadSave(std::string_view json, GameData& data);

}  // namespace quarnix
