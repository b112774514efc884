#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/BehaviourCore.h"
#include "data/config/ServiceConfig.h"
#include "data/config/ShopTypes.h"
#include "data/save/AdsData.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

class IAdsInterface;

/// The one way to an ad. Its providers are its children, and the first that has an ad ready shows it.
/// Each feature keeps the limits of its own rewarded placement; only interstitials are limited here.
class AdsController : public SceneSingleton<AdsController, BehaviourCore> {
 public:
  bool IsRewardVideoAdsReady() const;
  /// Does nothing when no video is ready. Each callback runs at most once, and either may be empty.
  void ShowVideoReward(Callback<> onUserEarnedReward, Callback<> onAdClosed = {});
  void TestShowVideoReward() { ShowVideoReward({}, {}); }

  /// Whether this player may be shown an interstitial now. A refusal logs its reason.
  bool IsInterstitialReady(const SDataFactory& dataFactory, SDataController& dataController);
  /// Only the placement's own limits and the providers.
  bool IsInterstitialReady();
  void ShowInterstitial();
  /// Shows one if this player may see one now, and reports it under the source's name.
  void OfferInterstitial(std::string_view source);

  /// Counts a view. The feature that showed a rewarded video calls this once the reward is earned. At the
  /// frame's end the save takes what the view paid, and then the count reaches its file.
  void OnWatchAdsCompleted(AdsType adsType) { OnWatchAdsCompleted(GetAdsName(adsType)); }
  void OnWatchAdsCompleted(std::string_view adsName);

  /// A placement without a row has the default row's name and limits, and its views are not counted.
  std::string GetAdsName(AdsType type) const;
  AdsSetting GetAdsSettingByName(std::string_view name) const;
  bool CanShowAds(std::string_view adsName);
  void ResetAdsCount(std::string_view adsName) { CounterOf(adsName).adsCount = 0; }
  /// In whole minutes.
  int GetAdsCooldown(std::string_view adsName);
  int GetAdsCooldownSecond(std::string_view adsName);

 private:
  void OnRegistration() override { Object().KeepAcrossScenes(); }
  void OnCreated() override;
  void OnBackground() override { WriteCounts(); }

  /// The counts of the views, if they have changed since they were last written.
  void WriteCounts();

  IAdsInterface* FirstProvider(bool (IAdsInterface::*isReady)() const) const;
  AdsData& CounterOf(std::string_view adsName);

  /// The providers, in the order in which they are asked.
  std::vector<IAdsInterface*> adsController_;
  std::vector<AdsSetting> adsSettings_;
  AdsDataCollection adsDataCollection_;
  AdsData detachedCounter_;
  bool isCountOwed_ = false;
};

}  // namespace quarnix
