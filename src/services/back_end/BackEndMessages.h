#pragma once

#include <optional>
#include <string>

#include "data/json/Fields.h"

namespace quarnix {

/// What every report to the back end says of the device.
struct DeviceInfoTracking {
  std::string appId, deviceId, version;
  int os = 0;
  std::string deviceName;
  std::string facebookId = "null", firebaseId = "null";
};

struct GorvEvent : DeviceInfoTracking {
  std::string name, value;
  int num = 0;

  QUARNIX_FIELDS(appId, deviceId, version, os, deviceName, facebookId, firebaseId, name, value, num)
};

struct GiftCodeRequest {
  std::string appId, deviceId;
  int os = 0;
  std::string code;

  QUARNIX_FIELDS(appId, deviceId, os, code)
};

/// What a gift code grants.
struct Pack {
  std::string id;
  float price = 0, lifeTime = 0;
  int rubyAmount = 0;

  QUARNIX_FIELDS(id, price, lifeTime, rubyAmount)
};

struct GiftCodeData {
  Pack gift;
  int giftType = 0;
  /// Why the code was refused.
  std::string message;

  QUARNIX_FIELDS(gift, giftType, message)
};

struct GiftCodeResult {
  static constexpr int kRefused = 1;

  int code = 0;
  std::optional<GiftCodeData> result;

  QUARNIX_FIELDS(code, result)
};

}  // namespace quarnix
