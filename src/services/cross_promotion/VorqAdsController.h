#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/BehaviourCore.h"
#include "data/save/AdsCampaign.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Template.h"
#include "services/ads/IAdsInterface.h"
#include "services/cross_promotion/CampaignIndex.h"

namespace quarnix {

class VorqInterstitialAds;
class VorqVideoAds;

/// What a status report tells the campaign host.
enum class CampaignAct { Shown = 1, ReturnedAfterClick = 2 };

/// The provider of the maker's own campaigns. It fetches their list once in the application's life, and keeps
/// the list and the media in the data folder. Its files are read and written away from the frame, and the
/// list is looked through once whenever it changes.
class VorqAdsController : public SceneSingleton<VorqAdsController, BehaviourCore>, public IAdsInterface {
 public:
  /// The media of the current list are kept within these, and each within the last.
  static constexpr int kMostMediaFiles = 64;
  static constexpr std::uint64_t kMostMediaBytes = std::uint64_t{64} << 20, kMostFileBytes = 32 << 20;

  /// No request is made without a host.
  std::string host;
  std::string zelkAppKey, androidPackageName;
  Template<VorqVideoAds> landscapeVideo, verticalVideo;
  Template<VorqInterstitialAds> landscapeInterstitial, verticalInterstitial;

  bool IsVideoRewardAdsReady() const override;
  void LoadRewardedVideo() override;
  void ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed) override;
  bool IsInterstitialAdsReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;

  /// The elements whose media are there, each with its campaign's id, package and link.
  std::vector<AdsElement> GetAdsElementWithType(std::string_view type) const;
  /// One of the available elements of these types, at random.
  std::optional<AdsElement> PickElement(std::initializer_list<std::string_view> types) const;

  void UpdateAdsCampaign(std::string campId, CampaignAct act, int type);
  void Report(const AdsElement& element, CampaignAct act);
  /// Opens the campaign's link, if it is an https or market one.
  void OnClickAd(const AdsElement& element) const;
  /// Empties the element's file, which leaves it unavailable at once and until its campaign changes.
  void Refuse(const AdsElement& element);

 private:
  class MediaWrite;

  void OnFirstFrame() override { StartCoroutine(RequestCampaigns()); }

  bool IsReady(std::initializer_list<std::string_view> types) const;
  Routine RequestCampaigns();
  /// The list that it had goes away from the frame.
  void Adopt(CampaignIndex campaigns);
  Routine Download(std::shared_ptr<const AdsCampaignCollection> list,
                   std::vector<CampaignIndex::Place> places);
  /// Once the file is written, what it holds is known.
  void Written(const MediaWrite& write);
  Routine AwaitWrite(std::shared_ptr<MediaWrite> write);
  Routine PostStatus(std::string body);

  /// Of the current list, which there is none of until the cache is read.
  CampaignIndex campaigns_;
};

}  // namespace quarnix
