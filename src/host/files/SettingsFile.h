#pragma once

#include <filesystem>

#include "engine/ports/Settings.h"

namespace quarnix {

class AssetFolder;

/// The shipped settings, with those of `overrides` in their place unless that path is empty.
/// Throws std::runtime_error when either file is missing or wrong.
Settings LoadSettings(const AssetFolder& assets, const std::filesystem::path& overrides = {});

}  // namespace quarnix
