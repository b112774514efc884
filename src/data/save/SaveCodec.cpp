#include "data/save/SaveCodec.h"

#include "data/json/RecordJson.h"
#include "data/save/GameData.h"
#include "data/save/SaveRepair.h"
#include "engine/storage/TextResources.h"

namespace quarnix {

std::shared_ptr<GameData> NewGameData(const TextResources& resources, LocalTime now) {
  constexpr std::string_view kTable = "Json/collectible_data";
  try {
    return std::make_shared<GameData>(FromJson<Collectibles>(resources.Load(kTable)).collectibles, now);
  } catch (const DataError& error) {
    throw error.Under(kTable);
  }
}

std::string SaveToJson(const GameData& data) { return ToJson(data); }

std::shared_ptr<GameData> SaveFromJson(std::string_view json, LocalTime now) {
  auto data = std::make_shared<GameData>(std::vector<Collectible>{}, now);
  ReadJson(json, *data);
  RepairSave(*data);
  return data;
}

}  // namespace quarnix
