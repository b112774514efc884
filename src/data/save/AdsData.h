#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/json/Fields.h"
#include "data/save/SaveRanges.h"

namespace quarnix {

struct AdsSetting;

/// One placement's views. Times are seconds since 2000-01-01 UTC.
struct AdsData {
  /// Forgets the count first if the last view was more than 18 hours ago. A view later than now counts as
  /// now.
  bool CanShowAds(const AdsSetting& setting, double now);
  void OnShowAds(double now);
  /// Whole minutes or seconds until the cooldown ends, and at least 1.
  int GetAdsCooldown(const AdsSetting& setting, double now) const;
  int GetAdsCooldownSecond(const AdsSetting& setting, double now) const;

  std::string adsName;
  int adsCount = 0;
  /// The last completed view, or 0.
  double adsTimeStamp = 0;

  QUARNIX_FIELDS(adsName, adsCount, adsTimeStamp)
  QUARNIX_RANGES(adsCount, kCounts, adsTimeStamp, kWholeType)
};

/// The counters of all placements, which have a file of their own.
struct AdsDataCollection {
  static constexpr std::string_view kFileName = "ads_data.dat";

  /// When the table has grown, gives every row a counter and keeps the counts of known names.
  void UpdateAdsCollection(const std::vector<AdsSetting>& rows);
  /// The last counter of that name, if any.
  AdsData* Find(std::string_view adsName);

  std::vector<AdsData> adsCollection;

  QUARNIX_FIELDS(adsCollection)
};

}  // namespace quarnix
