/*
 * Describes the machine by its model, its system and an id that is kept in the data folder between
 * launches.
 */
#include "host/ThisDevice.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <utility>

#include "engine/Log.h"
#include "engine/ports/Files.h"

namespace quarnix {
namespace {

std::string DeviceId(DataFolder& data) {
  // The id takes 33 bytes.
  constexpr std::uint64_t kMostBytes = 4096;
  std::string id;
  try {
    id = data.Read(DataFolder::kDeviceIdFile, kMostBytes).value_or("");
  } catch (const FileError& error) {
    LogError("The device's id is made again: {}", error.what());
  }
  // Keeps only the leading lowercase hex digits, which drops the newline: "12ab\n" gives "12ab". A
  // missing, unreadable or malformed file leaves nothing, and a new id is made.
  id = id.substr(0, id.find_first_not_of("0123456789abcdef"));
  if (!id.empty()) return id;

  std::random_device random;
  // Four 32-bit values of eight digits each make 32 characters.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  try {
    data.Replace(DataFolder::kDeviceIdFile, id + '\n');
  } catch (const FileError& error) {
    LogError("The device's id will not outlast this launch: {}", error.what());
  }
  return id;
}

}  // namespace

DeviceInfo DescribeThisDevice(DataFolder& data, std::string applicationVersion) {
  utsname system{};
  uname(&system);
  std::string model;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
  // Where the product name cannot be read, this gives something like "Linux x86_64".
  if (model.empty()) model = fmt::format("{} {}", system.sysname, system.machine);
  return {DeviceId(data), std::move(model), system.sysname, std::move(applicationVersion)};
}

}  // namespace quarnix
