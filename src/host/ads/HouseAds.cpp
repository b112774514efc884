/*
 * Stands in for an ad network by showing house ads and announcing their progress as events. A show
 * call opens a view, Advance feeds it real time, and both its end and its close button lead to
 * Close. A set view_ means that an ad is on screen, which bars a second one. Native ads are
 * separate: their loader answers with a fixed icon.
 */
#include "host/ads/HouseAds.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "host/ads/HouseAdView.h"

namespace quarnix {
namespace {

class HouseNativeAdLoader final : public NativeAdLoader {
 public:
  explicit HouseNativeAdLoader(NativeAdHandlers handlers) : handlers_(std::move(handlers)) {}

  void Load() override {
    // Set before the handler runs, so that the handler may already call RegisterIcon.
    loaded_ = true;
    handlers_.OnSuccessfull("brand/app_icon");
  }

  bool RegisterIcon(SceneObject& icon) override {
    // Before Load the icon gets no button, and the caller learns so from the false result.
    if (loaded_) MakeButton(icon)->onClick.Add(handlers_.OnClick);
    return loaded_;
  }

 private:
  NativeAdHandlers handlers_;
  bool loaded_ = false;
};

}  // namespace

void HouseAdNetwork::Initialise(std::string_view /*appKey*/) {
  initialised_ = true;
  // A loaded interstitial is dropped here and has to be loaded again.
  paused_ = interstitialLoaded_ = false;
}

void HouseAdNetwork::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable() || view_) return Announce(AdEvent::RewardedVideoShowFailed);
  // The view opens before the events go out, so their handlers already find CoversScreen true.
  Open(true);
  Announce(AdEvent::RewardedVideoOpened);
  Announce(AdEvent::RewardedVideoStarted);
}

void HouseAdNetwork::LoadInterstitial() {
  // Before Initialise this loads nothing and announces nothing.
  interstitialLoaded_ = initialised_;
  if (interstitialLoaded_) Announce(AdEvent::InterstitialReady);
}

void HouseAdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady() || view_) return Announce(AdEvent::InterstitialShowFailed);
  // Each load pays for one showing. A refused show returns earlier and leaves the loaded ad in
  // place.
  interstitialLoaded_ = false;
  Open(false);
  Announce(AdEvent::InterstitialOpened);
  Announce(AdEvent::InterstitialShowSucceeded);
}

void HouseAdNetwork::Advance(float realSeconds) {
  if (!view_ || paused_) return;
  view_->Advance(realSeconds);
  if (!view_->HasEnded()) return;
  // The reward depends on reaching the end: a tap on the close button goes straight to Close and
  // skips both events.
  if (rewarded_) {
    Announce(AdEvent::RewardedVideoEnded);
    Announce(AdEvent::RewardedVideoRewarded);
  }
  Close();
}

void HouseAdNetwork::Open(bool rewarded) {
  rewarded_ = rewarded;
  // Both kinds of ad share this count, so the posters take turns across them.
  const HouseAdView::Programme programme{.poster = adsShown_++,
                                         .seconds = rewarded ? kRewardedSeconds : kInterstitialSeconds,
                                         .rewarded = rewarded};
  view_ = Instantiate<HouseAdView>([&](Scene& scene) { return HouseAdView::Build(scene, programme); });
  view_->onCloseTapped.Add(this, &HouseAdNetwork::Close);
  onImpression({.adNetwork = "house",
                .instanceName = "default",
                .adUnit = rewarded ? "rewarded_video" : "interstitial"});
}

void HouseAdNetwork::Close() {
  // Emptying view_ first lets a handler of the closing event show the next ad at once.
  SceneObject& object = std::exchange(view_, nullptr)->Object();
  object.SetActive(false);
  object.Destroy();
  Announce(rewarded_ ? AdEvent::RewardedVideoClosed : AdEvent::InterstitialClosed);
}

std::unique_ptr<NativeAdLoader> HouseNativeAds::MakeLoader(std::string_view /*unitId*/,
                                                           NativeAdHandlers handlers) {
  return std::make_unique<HouseNativeAdLoader>(std::move(handlers));
}

}  // namespace quarnix
