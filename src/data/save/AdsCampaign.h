#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/Fields.h"

namespace quarnix {

class DataFolder;

/// One picture or video of a campaign. The host chooses its file's name, so that name is not trusted.
struct AdsElement {
  static constexpr std::string_view kIcon = "1";
  static constexpr std::string_view kVerticalInterstitial = "4", kLandscapeInterstitial = "5";
  static constexpr std::string_view kVerticalVideo = "6", kLandscapeVideo = "7";

  /// The media file's name in the data folder. Nothing when `name` is a path, or one that the game's own
  /// files use or could use. It is available when its file holds something: an empty file is one that was
  /// refused, and is not asked for again while its campaign stays the same.
  std::optional<std::string_view> GetAdsPath() const;
  /// Whether its file holds something. The game asks its campaign index instead, which knows without the
  /// disk.
  bool IsAdsAvaiable(const DataFolder& folder) const;
  /// Whether it has been stored or refused.
  bool IsFetched(const DataFolder& folder) const;

  std::string type, url, name;
  /// Those of its campaign, once it is picked for a view.
  std::string targetUrl, pknId, id;

  QUARNIX_FIELDS(type, url, name, targetUrl, pknId, id)
};

struct AdsCampaign {
  bool IsCampaignCached(const DataFolder& folder) const;

  std::string id;
  /// The promoted application's package.
  std::string pknId;
  std::string targetUrl;
  std::vector<AdsElement> arrImages;
  /// Changes whenever the campaign does.
  std::int64_t time = 0;

  QUARNIX_FIELDS(id, pknId, targetUrl, arrImages, time)
};

/// The campaign host's list, which is also kept in a file.
struct AdsCampaignCollection {
  static constexpr std::string_view kFileName = "ads_inhouse_data.dat";

  bool IsCampaignNew(const AdsCampaign& campaign) const;

  int code = 0;
  std::optional<std::vector<AdsCampaign>> result;

  QUARNIX_FIELDS(code, result)
};

}  // namespace quarnix
