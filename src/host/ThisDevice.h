#pragma once

#include "engine/ports/Device.h"

namespace quarnix {

class DataFolder;

/// The id is drawn at the first launch and kept in the data folder, so it tells nothing about the machine.
DeviceInfo DescribeThisDevice(DataFolder& data, std::string applicationVersion);

}  // namespace quarnix
