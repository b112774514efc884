#pragma once

#include <optional>
#include <string>

#include "core/BehaviourCore.h"
#include "services/ads/IAdsInterface.h"

namespace quarnix {

enum class AdEvent;
struct AdImpression;

/// The provider of the ad network's videos and interstitials.
class IronSourceAdsController : public BehaviourCore, public IAdsInterface {
 public:
  std::string androidAppKey;

  bool IsVideoRewardAdsReady() const override;
  void LoadRewardedVideo() override;
  /// A video that cannot be shown counts as closed.
  void ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed) override;
  bool IsInterstitialAdsReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;

 private:
  struct Viewing {
    Callback<> onUserEarnedReward, onAdClosed;
    bool canReceiveReward = false;
  };

  void OnFirstFrame() override { StartCoroutine(Initialise()); }
  void OnFrame() override;
  void OnBackground() override;
  void OnForeground() override;

  Routine Initialise();
  void OnAdEvent(AdEvent event);
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdRewardedEvent();
  void RewardedVideoAdShowFailedEvent() { RewardedVideoAdClosedEvent(); }
  void ImpressionSuccessEvent(const AdImpression& impressionData);
  void FinishViewing();

  /// From the request for a video until its callbacks run.
  std::optional<Viewing> viewing_;
  RoutineHandle finishing_;
  /// The game time of the last look for an interstitial.
  double timeStamp_ = 0;
};

}  // namespace quarnix
