#pragma once

#include "engine/ports/Ads.h"

namespace quarnix {

class HouseAdView;

/// Short ads for the game itself, which need no network. Each closes by itself, or earlier by its button.
class HouseAdNetwork : public AdNetwork, public Trackable {
 public:
  static constexpr float kRewardedSeconds = 5, kInterstitialSeconds = 3;

  void Initialise(std::string_view appKey) override;
  void SetApplicationPaused(bool paused) override { paused_ = paused; }

  bool IsRewardedVideoAvailable() const override { return initialised_; }
  void ShowRewardedVideo() override;
  bool IsInterstitialReady() const override { return interstitialLoaded_; }
  void LoadInterstitial() override;
  void ShowInterstitial() override;

  bool CoversScreen() const override { return bool(view_); }
  void Advance(float realSeconds) override;

 protected:
  virtual void Announce(AdEvent event) { onEvent(event); }

 private:
  void Open(bool rewarded);
  void Close();

  Ref<HouseAdView> view_;
  int adsShown_ = 0;
  bool initialised_ = false, paused_ = false, interstitialLoaded_ = false, rewarded_ = false;
};

/// Answers every request with the game's own icon.
class HouseNativeAds final : public NativeAdNetwork {
 public:
  std::unique_ptr<NativeAdLoader> MakeLoader(std::string_view unitId, NativeAdHandlers handlers) override;
};

}  // namespace quarnix
