/*
 * Walks a campaign list once and builds tables that answer which elements can be shown, how many
 * there are and what their files hold. Elements become places in list order, their file names
 * become a sorted table without repeats, and each place points into that table. Counts of
 * available elements per type are kept beside them, so a size may change only through the setters,
 * which adjust both. The file names are views into the list, which the index shares ownership of.
 */
#include "services/cross_promotion/CampaignIndex.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ports/Files.h"

namespace quarnix {

CampaignIndex::CampaignIndex(std::shared_ptr<const AdsCampaignCollection> list, const DataFolder& folder)
    : list_(std::move(list)) {
  // Such an index has no campaign bounds at all, so `PlacesOf` and `IsCached` must not be called
  // on it. Lookups by name or type find nothing.
  if (!list_ || !list_->result) return;
  const std::vector<AdsCampaign>& campaigns = *list_->result;
  std::vector<std::string_view> names;
  // One more than the campaigns, for the closing bound. Campaigns with 2, 0 and 3 places give 0,
  // 2, 2, 5, so the middle one spans 2 to 2 and is empty.
  campaignStarts_.reserve(campaigns.size() + 1);
  for (std::uint32_t campaign = 0; campaign < campaigns.size(); ++campaign) {
    campaignStarts_.push_back(std::uint32_t(places_.size()));
    const std::vector<AdsElement>& elements = campaigns[campaign].arrImages;
    for (std::uint32_t element = 0; element < elements.size(); ++element) {
      if (const auto path = elements[element].GetAdsPath()) {
        places_.push_back({campaign, element});
        names.push_back(*path);
      }
    }
  }
  campaignStarts_.push_back(std::uint32_t(places_.size()));
  places_.shrink_to_fit();

  // Sorting first lets `unique` drop every repeat, so that a file named by several elements is
  // looked up on disk once, and it gives `Find` the order that its binary search needs.
  std::ranges::sort(names);
  const auto repeated = std::ranges::unique(names);
  names.erase(repeated.begin(), repeated.end());
  files_.reserve(names.size());
  for (const std::string_view name : names) files_.push_back({name, folder.SizeOf(name)});

  for (std::uint32_t at = 0; at < places_.size(); ++at) {
    Place& place = places_[at];
    const AdsElement& element = ElementAt(place);
    // This is always found as long as `GetAdsPath` yields the element's name unchanged, since the
    // table was built from those paths.
    place.file = *Find(element.name);
    if (const auto slot = TypeSlot(element.type)) {
      shown_[*slot].push_back(at);
      File& file = files_[place.file];
      ++file.uses[*slot];
      // Counts elements, not files: two icons that share one file with content add 2. A file of no
      // bytes stands for a refused one and adds nothing.
      if (file.size.value_or(0) > 0) ++available_[*slot];
    }
  }
  for (std::vector<std::uint32_t>& shown : shown_) shown.shrink_to_fit();
}

const AdsElement& CampaignIndex::ElementAt(const Place& place) const {
  return (*list_->result)[place.campaign].arrImages[place.element];
}

AdsElement CampaignIndex::Picked(const Place& place) const {
  const AdsCampaign& campaign = (*list_->result)[place.campaign];
  AdsElement picked = campaign.arrImages[place.element];
  picked.id = campaign.id;
  picked.pknId = campaign.pknId;
  picked.targetUrl = campaign.targetUrl;
  return picked;
}

std::vector<CampaignIndex::Place> CampaignIndex::Available(std::string_view type) const {
  std::vector<Place> available;
  const auto slot = TypeSlot(type);
  if (!slot) return available;
  for (const std::uint32_t at : shown_[*slot]) {
    if (files_[places_[at].file].size.value_or(0) > 0) available.push_back(places_[at]);
  }
  return available;
}

bool CampaignIndex::HasAvailable(std::string_view type) const { return CountAvailable({type}) > 0; }

int CampaignIndex::CountAvailable(std::initializer_list<std::string_view> types) const {
  int count = 0;
  for (const std::string_view type : types) {
    if (const auto slot = TypeSlot(type)) count += int(available_[*slot]);
  }
  return count;
}

CampaignIndex::Place CampaignIndex::AvailableAt(std::initializer_list<std::string_view> types,
                                                int index) const {
  for (const std::string_view type : types) {
    const auto slot = TypeSlot(type);
    if (!slot) continue;
    // Whole types are skipped by their counts. With 3 and 2 available, index 4 becomes 1 in the
    // second type and finds its second available element.
    if (index >= int(available_[*slot])) {
      index -= int(available_[*slot]);
      continue;
    }
    for (const std::uint32_t at : shown_[*slot]) {
      // The index goes down only at elements that are available, because the size is tested first.
      if (files_[places_[at].file].size.value_or(0) > 0 && index-- == 0) return places_[at];
    }
  }
  Fatal("There are not so many available campaign elements");
}

std::span<const CampaignIndex::Place> CampaignIndex::PlacesOf(std::size_t campaign) const {
  return std::span(places_).subspan(campaignStarts_[campaign],
                                    campaignStarts_[campaign + 1] - campaignStarts_[campaign]);
}

bool CampaignIndex::IsCached(std::size_t campaign) const {
  const std::span<const Place> places = PlacesOf(campaign);
  // An element without a file makes the lengths differ, so its campaign never counts as cached. A
  // campaign without elements does.
  return places.size() == (*list_->result)[campaign].arrImages.size() &&
         std::ranges::all_of(places,
                             [this](const Place& place) { return files_[place.file].size.has_value(); });
}

std::optional<std::uint64_t> CampaignIndex::SizeOf(std::string_view name) const {
  const auto file = Find(name);
  return file ? files_[*file].size : std::nullopt;
}

void CampaignIndex::SetSize(std::string_view name, std::optional<std::uint64_t> size) {
  if (const auto file = Find(name)) SetSizeAt(*file, size);
}

void CampaignIndex::SetSizeAt(std::uint32_t at, std::optional<std::uint64_t> size) {
  File& file = files_[at];
  const bool wasAvailable = file.size.value_or(0) > 0, isAvailable = size.value_or(0) > 0;
  file.size = size;
  // Going from 10 bytes to 20 changes no count; only a change between something and nothing does.
  if (wasAvailable == isAvailable) return;
  for (std::size_t slot = 0; slot < kShownTypes.size(); ++slot) {
    // One file may serve several elements, so its uses in each type are added or taken away
    // together.
    available_[slot] = isAvailable ? available_[slot] + file.uses[slot] : available_[slot] - file.uses[slot];
  }
}

std::vector<std::string> CampaignIndex::StoredFiles() const {
  std::vector<std::string> stored;
  for (const File& file : files_) {
    if (file.size) stored.emplace_back(file.name);
  }
  return stored;
}

std::pair<int, std::uint64_t> CampaignIndex::StoredMedia() const {
  std::pair<int, std::uint64_t> stored;
  for (const File& file : files_) {
    // An emptied file counts as a file here, though it adds no bytes.
    stored.first += file.size.has_value();
    stored.second += file.size.value_or(0);
  }
  return stored;
}

std::optional<std::size_t> CampaignIndex::TypeSlot(std::string_view type) {
  const auto found = std::ranges::find(kShownTypes, type);
  if (found == kShownTypes.end()) return std::nullopt;
  return std::size_t(found - kShownTypes.begin());
}

std::optional<std::uint32_t> CampaignIndex::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(files_, name, {}, &File::name);
  if (found == files_.end() || found->name != name) return std::nullopt;
  return std::uint32_t(found - files_.begin());
}

}  // namespace quarnix
