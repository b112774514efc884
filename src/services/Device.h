#pragma once

#include "engine/ports/Device.h"

namespace quarnix {

struct Settings;

const DeviceInfo& ThisDevice();
const Settings& BuildSettings();

/// How the maker's hosts number the platforms: 1 for Android, 2 for any other.
int OsNumber();

/// Whether the configuration's table of test devices holds this one.
bool IsListedTestDevice();
/// Whether the build's settings name this device for testing ads.
bool IsAdsTestDevice();

}  // namespace quarnix
