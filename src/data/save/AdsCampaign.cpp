/*
 * Decides whether a campaign's media may be stored under their names, are already on disk, or
 * belong to a campaign not yet known. The disk checks go through `GetAdsPath`, so a refused name
 * counts as neither available nor fetched.
 */
#include "data/save/AdsCampaign.h"

#include <algorithm>

#include "data/save/AdsData.h"
#include "data/save/SaveFile.h"
#include "engine/ports/Files.h"

namespace quarnix {

std::optional<std::string_view> AdsElement::GetAdsPath() const {
  const bool isTaken = DataFolder::IsReservedName(name) || SaveFile::OwnsName(name) ||
                       name == AdsDataCollection::kFileName || name == AdsCampaignCollection::kFileName;
  if (isTaken || !DataFolder::IsPlainName(name)) return std::nullopt;
  // The view points into `name`, so it must not outlive the element or a change to it.
  return name;
}

bool AdsElement::IsAdsAvaiable(const DataFolder& folder) const {
  const auto path = GetAdsPath();
  return path && folder.SizeOf(*path).value_or(0) > 0;
}

bool AdsElement::IsFetched(const DataFolder& folder) const {
  const auto path = GetAdsPath();
  return path && folder.Exists(*path);
}

// A campaign without images counts as cached.
bool AdsCampaign::IsCampaignCached(const DataFolder& folder) const {
  return std::ranges::all_of(arrImages, [&](const AdsElement& element) { return element.IsFetched(folder); });
}

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
  return !result || std::ranges::none_of(*result, [&](const AdsCampaign& known) {
    // The same id with another time counts as new.
    return known.id == campaign.id && known.time == campaign.time;
  });
}

}  // namespace quarnix
