#include "data/save/SaveFile.h"

#include <fmt/format.h>

#include "core/Utils.h"
#include "data/save/SaveCodec.h"
#include "engine/Log.h"
#include "engine/ports/Files.h"

namespace quarnix {

bool SaveFile::Load(GameData& data) {
  jsonOnDisk_.clear();
  if (!folder_.Exists(kName)) return false;
  Log("file exist");
  std::string bytes;
  try {
    bytes = folder_.Read(kName).value_or("");
  } catch (const FileError& error) {
    // Not damage: the file may well be readable again at the next launch.
    throw FileError(fmt::format("the save cannot be read, and is left as it is: {}", error.what()));
  }
  try {
    std::string json = Utils::XOROperator(bytes, key_);
    ReadSave(json, data);
    jsonOnDisk_ = std::move(json);
    return true;
  } catch (const std::runtime_error& error) {
    LogError("The save file holds no save: {}", error.what());
  }

  holdsDamagedFile_ = true;
  try {
    SetDamagedFileAside();
  } catch (const FileError& error) {
    LogError("The damaged save cannot be set aside: {}", error.what());
  }
  return false;
}

bool SaveFile::Write(const GameData& data) {
  std::string json = SaveToJson(data);
  if (json == jsonOnDisk_) return true;
  try {
    if (holdsDamagedFile_) SetDamagedFileAside();
    folder_.Replace(kName, Utils::XOROperator(json, key_));
    jsonOnDisk_ = std::move(json);
    return true;
  } catch (const FileError& error) {
    LogError("The save cannot be written: {}", error.what());
    return false;
  }
}

void SaveFile::SetDamagedFileAside() {
  if (folder_.Exists(kName)) {
    int number = 1;
    while (folder_.Exists(fmt::format("{}.damaged-{}", kName, number))) ++number;
    // Once: a process that is dying may find the file where it was.
    const std::string name = fmt::format("{}.damaged-{}", kName, number);
    folder_.Rename(kName, name);
    Log("The damaged save is kept as {}", name);
  }
  holdsDamagedFile_ = false;
}

}  // namespace quarnix
