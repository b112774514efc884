#pragma once

#include "data/json/Fields.h"
#include "data/save/SaveRanges.h"

namespace quarnix {

struct AdsControllerData {
  /// From 1 to 4, by the rewarded ads watched.
  int GetUserTier() const;

  int totalWatchedAds = 0;
  /// The last interstitial, in seconds since 2000-01-01 UTC.
  double interstitialAdsTimeStamp = 0;

  QUARNIX_FIELDS(totalWatchedAds, interstitialAdsTimeStamp)
  QUARNIX_RANGES(totalWatchedAds, kCounts, interstitialAdsTimeStamp, kWholeType)
};

/// It is not in the file, so it starts afresh at every launch.
struct RatingData {
  bool rateUsPopupEnable = false;
  bool isPopupInteraced = false;
};

}  // namespace quarnix
