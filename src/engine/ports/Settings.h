#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarnix {

/// The settings of a build, from "settings.json". No request is made to a host that is empty.
struct Settings {
  std::string saveKey;

  std::string remoteConfigUrl;
  std::string campaignHost;
  std::string zelkAppKey;
  std::string backEndHost;
  std::string backEndAppId;
  std::string supportEmail;

  std::string mediationAppKey;
  std::string nativeAdUnitId;
  std::string attributionToken;
  /// "test" or "production".
  std::string attributionEnvironment;

  std::string adsTestDeviceId;
  std::vector<std::string> remoteConfigTestDeviceIds;
  std::vector<std::string> cheatMenuDeviceIds;

  /// Takes the values that a JSON object names and keeps the others.
  /// Throws std::runtime_error on bad JSON, an unknown name, a value of the wrong kind or an empty save key.
  void Override(std::string_view json);
};

}  // namespace quarnix
