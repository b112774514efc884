#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/save/AdsCampaign.h"

namespace quarnix {

class DataFolder;

/// Where the elements of a campaign list are and what their media files hold. It is made once for each list
/// that is read or comes, away from the frame, and then kept up to date as the files change, so that a view
/// that wants an element neither walks the list nor asks the disk.
class CampaignIndex {
 public:
  /// An element that names a media file of its own.
  struct Place {
    std::uint32_t campaign = 0, element = 0;
    /// Among the list's files.
    std::uint32_t file = 0;
  };

  /// Of no list, which has no elements.
  CampaignIndex() = default;
  /// Asks the folder for the size of each file once.
  CampaignIndex(std::shared_ptr<const AdsCampaignCollection> list, const DataFolder& folder);

  /// Nothing before a list has been read.
  const std::shared_ptr<const AdsCampaignCollection>& List() const { return list_; }
  const AdsElement& ElementAt(const Place& place) const;
  /// A copy of the element with its campaign's id, package and link, as a view gets it.
  AdsElement Picked(const Place& place) const;

  /// The elements of a type that a view shows whose files hold something, in list order.
  std::vector<Place> Available(std::string_view type) const;
  bool HasAvailable(std::string_view type) const;
  /// How many elements of these types are available.
  int CountAvailable(std::initializer_list<std::string_view> types) const;
  /// The available element at this index among those of the types, type by type and then in list order.
  Place AvailableAt(std::initializer_list<std::string_view> types, int index) const;

  /// The campaign's elements that name a file of their own, in order.
  std::span<const Place> PlacesOf(std::size_t campaign) const;
  /// Whether each of the campaign's elements names a file of its own that has been stored or refused.
  bool IsCached(std::size_t campaign) const;

  /// Nothing for a file that is missing, or that the list does not name.
  std::optional<std::uint64_t> SizeOf(std::string_view name) const;
  std::optional<std::uint64_t> SizeAt(std::uint32_t file) const { return files_[file].size; }
  /// As a file of the list now is. Other names are passed over.
  void SetSize(std::string_view name, std::optional<std::uint64_t> size);
  void SetSizeAt(std::uint32_t file, std::optional<std::uint64_t> size);
  bool Names(std::string_view name) const { return Find(name).has_value(); }
  /// Those of the list's files that are there.
  std::vector<std::string> StoredFiles() const;
  /// How many of the list's files are there, and their bytes.
  std::pair<int, std::uint64_t> StoredMedia() const;

 private:
  /// The types that views show.
  static constexpr std::array<std::string_view, 5> kShownTypes = {
      AdsElement::kIcon, AdsElement::kVerticalInterstitial, AdsElement::kLandscapeInterstitial,
      AdsElement::kVerticalVideo, AdsElement::kLandscapeVideo};
  using PerType = std::array<std::uint32_t, kShownTypes.size()>;

  struct File {
    std::string_view name;
    std::optional<std::uint64_t> size;
    /// How many shown elements of each type name it.
    PerType uses{};
  };

  static std::optional<std::size_t> TypeSlot(std::string_view type);
  std::optional<std::uint32_t> Find(std::string_view name) const;

  std::shared_ptr<const AdsCampaignCollection> list_;
  /// In list order.
  std::vector<Place> places_;
  /// Where each campaign's places start, and then where the last ends.
  std::vector<std::uint32_t> campaignStarts_;
  /// By the type's slot, the shown elements among `places_`.
  std::array<std::vector<std::uint32_t>, kShownTypes.size()> shown_;
  /// By name.
  std::vector<File> files_;
  /// By the type's slot, the shown elements whose files hold something.
  PerType available_{};
};

}  // namespace quarnix
