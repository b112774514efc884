/*
 * Applies the shipped settings first and the overrides second; opening the latter through File
 * makes a missing one an error.
 */
#include "host/files/SettingsFile.h"

#include <fcntl.h>

#include "engine/ports/Files.h"
#include "host/files/File.h"

namespace quarnix {

Settings LoadSettings(const AssetFolder& assets, const std::filesystem::path& overrides) {
  Settings settings;
  settings.Override(assets.Read("settings.json"));
  if (!overrides.empty()) settings.Override(File(overrides, O_RDONLY).ReadToEnd());
  return settings;
}

}  // namespace quarnix
