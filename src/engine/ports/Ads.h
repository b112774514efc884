#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/Picture.h"
#include "engine/scene/Event.h"

namespace quarnix {

class SceneObject;

enum class AdEvent {
  RewardedVideoOpened,
  RewardedVideoStarted,
  RewardedVideoEnded,
  /// May come shortly after the video has closed.
  RewardedVideoRewarded,
  RewardedVideoClosed,
  RewardedVideoShowFailed,
  InterstitialReady,
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialClosed,
  InterstitialShowFailed,
};

struct AdImpression {
  std::string adNetwork, instanceName, adUnit;
  /// In US dollars.
  std::optional<double> revenue = std::nullopt;
};

/// Full-screen ads. While one covers the screen the application holds the game, with both of its clocks.
class AdNetwork {
 public:
  Event<AdEvent> onEvent;
  Event<const AdImpression&> onImpression;

  virtual ~AdNetwork() = default;

  /// Nothing is available before this.
  virtual void Initialise(std::string_view appKey) = 0;
  virtual void SetApplicationPaused(bool paused) = 0;

  /// Rewarded videos load by themselves; interstitials when asked to.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool CoversScreen() const = 0;
  /// The application calls this in every frame, held or not.
  virtual void Advance(float realSeconds) = 0;
};

struct NativeAdHandlers {
  /// With the ad's icon.
  Callback<Picture> OnSuccessfull;
  /// With the reason.
  Callback<std::string_view> OnFail;
  Callback<> OnClick;
};

/// Fetches one ad that the game shows among its own widgets.
class NativeAdLoader {
 public:
  virtual ~NativeAdLoader() = default;

  virtual void Load() = 0;
  /// Makes taps on the object count as clicks on the ad. False while no ad is loaded.
  virtual bool RegisterIcon(SceneObject& icon) = 0;
};

class NativeAdNetwork {
 public:
  virtual ~NativeAdNetwork() = default;

  virtual std::unique_ptr<NativeAdLoader> MakeLoader(std::string_view unitId, NativeAdHandlers handlers) = 0;
};

}  // namespace quarnix
