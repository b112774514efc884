/*
 * Reads the device and build settings from the application's ports and answers which platform this
 * is and whether it is a test device.
 */
#include "services/Device.h"

#include <algorithm>
#include <cctype>

#include "core/ServiceAccess.h"
#include "data/SDataFactory.h"
#include "engine/ports/Settings.h"

namespace quarnix {

const DeviceInfo& ThisDevice() { return *App().GetPorts().device; }
const Settings& BuildSettings() { return *App().GetPorts().settings; }

int OsNumber() {
  // Taking an unsigned char matters, since std::tolower is undefined for negative values other
  // than EOF.
  const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
  // Only the platform's side is lowered, so "Android" gives 1 and "iOS" gives 2.
  return std::ranges::equal(ThisDevice().platform, std::string_view("android"), {}, lowerCase) ? 1 : 2;
}

bool IsListedTestDevice() { return ServiceAccess::DataFactory().CheckDeviceId(ThisDevice().id); }

bool IsAdsTestDevice() {
  const std::string& testDeviceId = BuildSettings().adsTestDeviceId;
  return !testDeviceId.empty() && testDeviceId == ThisDevice().id;
}

}  // namespace quarnix
