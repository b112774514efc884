/*
 * Decides whether an ad may be shown, from a count of views and the time of the last one.
 * OnShowAds records a view, which CanShowAds later weighs against the quota and the cooldown.
 * AdsDataCollection keeps the counters and looks them up by name.
 */
#include "data/save/AdsData.h"

#include <algorithm>
#include <limits>

#include "data/config/ServiceConfig.h"

namespace quarnix {
namespace {

constexpr double kWindowSeconds = 18 * 60 * 60;
constexpr int kLargest = std::numeric_limits<int>::max();

}  // namespace

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
  // A view that the clock has since gone back behind counts as one now.
  adsTimeStamp = std::min(adsTimeStamp, now);
  const double elapsed = now - adsTimeStamp;
  if (elapsed > kWindowSeconds) adsCount = 0;
  return adsCount < setting.adsQuota && elapsed > setting.adsCooldown;
}

void AdsData::OnShowAds(double now) {
  CountOn(adsCount);
  adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& setting, double now) const {
  return std::max(GetAdsCooldownSecond(setting, now) / 60, 1);
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting, double now) const {
  // With a view at 1000, a cooldown of 300 and a time of 1100, 200 seconds are left. Clamping
  // before the cast keeps the value within an int.
  return int(std::clamp<double>(std::min(adsTimeStamp, now) + setting.adsCooldown - now, 1, kLargest));
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& rows) {
  if (adsCollection.size() >= rows.size()) return;
  std::vector<AdsData> counters;
  for (const AdsSetting& row : rows) {
    // Find points into the old list, so the copies are gathered apart and replace it only after
    // the loop.
    const AdsData* stored = Find(row.adsName);
    counters.push_back(stored ? *stored : AdsData{.adsName = row.adsName});
  }
  adsCollection = std::move(counters);
}

AdsData* AdsDataCollection::Find(std::string_view adsName) {
  const auto found =
      std::ranges::find(adsCollection.rbegin(), adsCollection.rend(), adsName, &AdsData::adsName);
  return found == adsCollection.rend() ? nullptr : &*found;
}

}  // namespace quarnix
