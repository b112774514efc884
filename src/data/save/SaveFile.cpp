/*
 * Keeps the save in one scrambled file and moves or copies damaged ones to numbered names. `Load`
 * notes the JSON on disk, the original bytes of a mended file, or that a damaged file still bears
 * the save's name. `Write` relies on these notes to skip an unchanged save and to secure the old
 * file before replacing it, so `Load` has to come first.
 */
#include "data/save/SaveFile.h"

#include <fmt/format.h>

#include "core/Utils.h"
#include "data/save/SaveCodec.h"
#include "engine/Log.h"
#include "engine/ports/Files.h"

namespace quarnix {

bool SaveFile::Load(GameData& data) {
  jsonOnDisk_.clear();
  mendedFile_.reset();
  if (!folder_.Exists(kName)) return false;
  Log("file exist");
  std::string bytes;
  try {
    bytes = folder_.Read(kName, kMostBytes).value_or("");
  } catch (const FileError& error) {
    // Not damage: the file may well be readable again at the next launch.
    throw FileError(fmt::format("the save cannot be read, and is left as it is: {}", error.what()));
  }
  try {
    std::string json = Utils::XOROperator(bytes, key_);
    // Throws before either member is set, so a text that is no record leaves both cleared.
    if (ReadSave(json, data)) mendedFile_ = std::move(bytes);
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
  const std::string bytes = Utils::XOROperator(json, key_);
  // Checked before any file is touched: a save that is too large leaves the disk as it was.
  if (bytes.size() > kMostBytes) {
    LogError("The save is not written, since it would be too large to be read again");
    return false;
  }
  try {
    if (holdsDamagedFile_) SetDamagedFileAside();
    if (mendedFile_) {
      // What the reader could not take in may be worth recovering.
      const std::string name = DamagedName();
      // If this throws, `mendedFile_` is still held and the save is not replaced, so the next
      // write tries the copy again.
      folder_.Replace(name, *mendedFile_);
      Log("The save as it was before it was mended is kept as {}", name);
      mendedFile_.reset();
    }
    folder_.Replace(kName, bytes);
    // Set only once the file is replaced. Otherwise a failed write would pass for an unchanged
    // save the next time.
    jsonOnDisk_ = std::move(json);
    return true;
  } catch (const FileError& error) {
    LogError("The save cannot be written: {}", error.what());
    return false;
  }
}

void SaveFile::SetDamagedFileAside() {
  if (folder_.Exists(kName)) {
    // Once: a process that is dying may find the file where it was.
    const std::string name = DamagedName();
    folder_.Rename(kName, name);
    Log("The damaged save is kept as {}", name);
  }
  holdsDamagedFile_ = false;
}

std::string SaveFile::DamagedName() const {
  // Gaps are filled: with 1 and 3 taken, the name ends in 2.
  int number = 1;
  while (folder_.Exists(fmt::format("{}.damaged-{}", kName, number))) ++number;
  return fmt::format("{}.damaged-{}", kName, number);
}

}  // namespace quarnix
