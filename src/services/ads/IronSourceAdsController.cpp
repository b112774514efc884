/*
 * Passes requests for ads to the ad network and turns the network's events back into the caller's
 * callbacks. One rewarded video can be under way at a time, and `viewing_` holds its callbacks
 * from the request to the end. A close or a failed show starts a short countdown, during which a
 * late reward still counts, and then FinishViewing settles the video. Interstitials need no such
 * state and are simply looked for at intervals.
 */
#include "services/ads/IronSourceAdsController.h"

#include "engine/Log.h"
#include "engine/ports/Ads.h"
#include "engine/ports/Analytics.h"
#include "engine/scene/Application.h"

namespace quarnix {
namespace {

/// A network may tell of the reward only after the video has closed.
constexpr Wait kRewardGrace = RealSeconds(0.3f);
constexpr double kReloadSeconds = 30;

AdNetwork& Network() { return *App().GetPorts().ads; }

}  // namespace

bool IronSourceAdsController::IsVideoRewardAdsReady() const { return Network().IsRewardedVideoAvailable(); }

void IronSourceAdsController::LoadRewardedVideo() { Fatal("Loading a rewarded video is not implemented"); }

void IronSourceAdsController::ShowVideoAds(Callback<> onUserEarnedReward, Callback<> onAdClosed) {
  // A second video must not take the place of one whose reward is still on its way.
  if (viewing_) return onAdClosed();
  // Stored before the network is called, because OnAdEvent drops events while nothing is being
  // viewed, even one raised during the call.
  viewing_ = Viewing{std::move(onUserEarnedReward), std::move(onAdClosed)};
  Network().ShowRewardedVideo();
}

bool IronSourceAdsController::IsInterstitialAdsReady() const { return Network().IsInterstitialReady(); }
void IronSourceAdsController::LoadInterstitial() { Network().LoadInterstitial(); }
void IronSourceAdsController::ShowInterstitial() { Network().ShowInterstitial(); }

void IronSourceAdsController::OnFrame() {
  // The stamp starts at 0, so the first look comes once the time has passed 30. After a look at
  // 30.1, the next comes after 60.1. The stamp moves even if an interstitial is ready.
  if (GetTime().Now() - timeStamp_ <= kReloadSeconds) return;
  timeStamp_ = GetTime().Now();
  if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronSourceAdsController::OnBackground() { Network().SetApplicationPaused(true); }
void IronSourceAdsController::OnForeground() { Network().SetApplicationPaused(false); }

Routine IronSourceAdsController::Initialise() {
  co_yield NextFrame();
  Network().Initialise(androidAppKey);
  Network().onEvent.Add(this, &IronSourceAdsController::OnAdEvent);
  Network().onImpression.Add(this, &IronSourceAdsController::ImpressionSuccessEvent);
}

void IronSourceAdsController::OnAdEvent(AdEvent event) {
  // The handlers rely on this check: the reward handler writes into `viewing_` without testing it.
  if (!viewing_) return;
  switch (event) {
    case AdEvent::RewardedVideoRewarded:
      return RewardedVideoAdRewardedEvent();
    case AdEvent::RewardedVideoClosed:
      return RewardedVideoAdClosedEvent();
    case AdEvent::RewardedVideoShowFailed:
      return RewardedVideoAdShowFailedEvent();
    default:
      return;
  }
}

void IronSourceAdsController::RewardedVideoAdRewardedEvent() { viewing_->canReceiveReward = true; }

void IronSourceAdsController::RewardedVideoAdClosedEvent() {
  // A second close or failure while the countdown runs is ignored. Another countdown would end in
  // FinishViewing with `viewing_` already empty.
  if (finishing_.IsRunning()) return;
  finishing_ = DelayCall({this, &IronSourceAdsController::FinishViewing}, kRewardGrace);
}

void IronSourceAdsController::FinishViewing() {
  finishing_ = {};
  // The viewing is taken out before its callbacks run, so a callback may ask for the next video
  // without being turned away. The reward runs before the close, and the close runs whether or not
  // there was a reward.
  const Viewing viewing = *std::exchange(viewing_, std::nullopt);
  if (viewing.canReceiveReward) viewing.onUserEarnedReward();
  viewing.onAdClosed();
}

// Impressions are reported even when no rewarded video is under way. One without a known revenue
// is sent with the value 0.
void IronSourceAdsController::ImpressionSuccessEvent(const AdImpression& impressionData) {
  App().GetPorts().analytics->LogEvent({"ad_impression",
                                        {{"ad_platform", "ironSource"},
                                         {"ad_source", impressionData.adNetwork},
                                         {"ad_unit_name", impressionData.instanceName},
                                         {"ad_format", impressionData.adUnit},
                                         {"currency", "USD"},
                                         {"value", impressionData.revenue.value_or(0)}}});
}

}  // namespace quarnix
