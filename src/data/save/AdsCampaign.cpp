#include "data/save/AdsCampaign.h"

#include "data/save/AdsData.h"
#include "data/save/SaveFile.h"
#include "engine/ports/Files.h"

namespace quarnix {

std::optional<std::string_view> AdsElement::GetAdsPath() const {
  const bool isTaken = DataFolder::IsReservedName(name) || SaveFile::OwnsName(name) ||
                       name == AdsDataCollection::kFileName || name == AdsCampaignCollection::kFileName;
  if (isTaken || !DataFolder::IsPlainName(name)) return std::nullopt;
  return name;
}

}  // namespace quarnix
