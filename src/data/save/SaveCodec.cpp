/*
 * Turns a save into JSON and back, and builds a new one from the table of currencies. Reading runs
 * leniently over the save it is given, then through the repair, and shortens lists only when the
 * result would be too large to write.
 */
#include "data/save/SaveCodec.h"

#include "data/json/RecordJson.h"
#include "data/save/GameData.h"
#include "data/save/SaveFile.h"
#include "data/save/SaveRepair.h"
#include "engine/Log.h"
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

bool ReadSave(std::string_view json, GameData& data) {
  bool isMended = false;
  const auto tell = [&isMended](std::string_view field, std::string_view mend) {
    Log("The save's {} {}", field, mend);
    isMended = true;
  };
  ReadJsonLeniently(json, data, tell);
  // Gets no `tell`, so a save that only the repair changed does not count as mended.
  RepairSave(data);
  // A save that was read can always be written again. The scrambling keeps the size.
  if (SaveToJson(data).size() > SaveFile::kMostBytes) {
    while (ShortenToFit(data, SaveFile::kMostShortenedBytes, tell)) RepairSave(data);
  }
  return isMended;
}

}  // namespace quarnix
