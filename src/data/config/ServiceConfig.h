#pragma once

#include <string>
#include <vector>

#include "data/json/Fields.h"

namespace quarnix {

struct TestDevice {
  std::vector<std::string> ids;

  QUARNIX_FIELDS(ids)
};

/// A switch is on above 0. The lists have one entry for each user tier.
struct AdsControllSetting {
  int enableNativeAds = 0;
  int enableFullAds = 0;
  std::vector<int> interstitialStartChapter;
  /// Seconds between interstitials, or -1 for none.
  std::vector<int> adsCooldown;

  QUARNIX_FIELDS(enableNativeAds, enableFullAds, interstitialStartChapter, adsCooldown)
};

/// The limits of one ad placement. The defaults serve a placement that has no row.
struct AdsSetting {
  std::string adsName;
  /// The views allowed in one window.
  int adsQuota = 1;
  /// The seconds that must pass after a view.
  int adsCooldown = 1800;

  QUARNIX_FIELDS(adsName, adsQuota, adsCooldown)
};

struct AdsSettings {
  /// By `AdsType`.
  std::vector<AdsSetting> adsSettings;

  QUARNIX_FIELDS(adsSettings)
};

}  // namespace quarnix
