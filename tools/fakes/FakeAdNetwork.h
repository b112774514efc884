#pragma once

#include "host/ads/HouseAds.h"

namespace quarnix {

/// The house ads, with the moods of a real network.
class FakeAdNetwork final : public HouseAdNetwork {
 public:
  enum class Mood {
    Working,
    Unavailable,
    /// Says that it has a video, and then cannot show it.
    Failing,
    /// Tells of a reward only `rewardDelay` after the video has closed.
    Late,
  };

  Mood mood = Mood::Working;
  float rewardDelay = 0.1f;

  bool IsRewardedVideoAvailable() const override {
    return mood != Mood::Unavailable && HouseAdNetwork::IsRewardedVideoAvailable();
  }
  bool IsInterstitialReady() const override {
    return mood != Mood::Unavailable && HouseAdNetwork::IsInterstitialReady();
  }
  void ShowRewardedVideo() override {
    if (mood == Mood::Failing) return onEvent(AdEvent::RewardedVideoShowFailed);
    HouseAdNetwork::ShowRewardedVideo();
  }
  void Advance(float realSeconds) override {
    if (rewardIn_ && (*rewardIn_ -= realSeconds) <= 0) {
      rewardIn_.reset();
      onEvent(AdEvent::RewardedVideoRewarded);
    }
    HouseAdNetwork::Advance(realSeconds);
  }

 private:
  void Announce(AdEvent event) override {
    if (mood != Mood::Late || event != AdEvent::RewardedVideoRewarded) return onEvent(event);
    rewardIn_ = rewardDelay;
  }

  std::optional<float> rewardIn_;
};

}  // namespace quarnix
