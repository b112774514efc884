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

/// The save that the text holds, repaired. A missing key takes its default; damage throws a `DataError`.
std::shared_ptr<GameData> SaveFromJson(std::string_view json, LocalTime now);

}  // namespace quarnix
