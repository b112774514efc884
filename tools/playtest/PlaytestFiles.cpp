/*
 * Prepares and checks the game's stored files: the save, the data tables and the preferences. The
 * steps that write require a stopped game and change what the next launch will read; the ones that
 * read also work while it runs.
 */
#include <nlohmann/json.hpp>

#include "core/Utils.h"
#include "data/save/GameData.h"
#include "data/save/SaveCodec.h"
#include "data/save/SaveFile.h"
#include "engine/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextResources.h"
#include "playtest/Playtest.h"

namespace quarnix {
namespace {

// A merge patch changes only what it names: {"a":{"b":2}} sets b and keeps the rest of a, while
// {"a":null} removes a. The ordered type keeps the keys in their order.
std::string Patched(std::string_view json, std::string_view patch) {
  auto document = nlohmann::ordered_json::parse(json);
  document.merge_patch(nlohmann::ordered_json::parse(patch));
  return document.dump();
}

}  // namespace

void Playtest::PatchSave(std::string_view patch) {
  RequireStopped();
  // Without a save file the patch goes onto a new game's data, which is built from the tables as
  // they are now. A PatchTable that should affect it must therefore come first.
  const std::string save = Data().Exists(SaveFile::kName)
                               ? SaveJson()
                               : SaveToJson(*NewGameData(TextResources(assets), clock.LocalNow()));
  // XOR undoes itself, so the same call encodes here and decodes in SaveJson.
  Data().Replace(SaveFile::kName, Utils::XOROperator(Patched(save, patch), settings.saveKey));
}

void Playtest::PatchTable(std::string_view name, std::string_view patch) {
  RequireStopped();
  const std::string path = TextResources::AssetPath(name);
  // Patches what is there now, so several patches to one table add up.
  assets.files[path] = Patched(assets.Read(path), patch);
}

void Playtest::SetPreference(std::string_view key, std::variant<int, float> value) {
  RequireStopped();
  Preferences preferences(Data());
  if (const int* integer = std::get_if<int>(&value)) {
    preferences.SetInt(key, *integer);
  } else {
    preferences.SetFloat(key, std::get<float>(value));
  }
  preferences.Flush();
}

void Playtest::ExpectSave(std::string_view pointer, std::string_view json) {
  const auto save = nlohmann::json::parse(SaveJson());
  const nlohmann::json::json_pointer place{std::string(pointer)};
  if (!save.contains(place)) Fatal("the save holds nothing at {}", pointer);
  // Compared as JSON values, so spacing and key order do not matter, and 1 equals 1.0.
  if (save.at(place) != nlohmann::json::parse(json))
    Fatal("the save holds {} at {}", save.at(place).dump(), pointer);
}

std::string Playtest::SaveJson() {
  const std::optional<std::string> bytes = Data().Read(SaveFile::kName);
  if (!bytes) Fatal("there is no save file");
  return Utils::XOROperator(*bytes, settings.saveKey);
}

std::string Playtest::PreferencesJson() { return Preferences(Data()).ToJson(); }

}  // namespace quarnix
