#pragma once

#include "engine/scene/Event.h"

namespace quarnix {

/// A source of full-screen ads. One that loads by itself fails fatally when it is asked to load.
class IAdsInterface {
 public:
  virtual bool IsVideoRewardAdsReady() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed) = 0;
  virtual bool IsInterstitialAdsReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

 protected:
  ~IAdsInterface() = default;
};

}  // namespace quarnix
