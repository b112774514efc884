#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/BehaviourCore.h"
#include "data/save/AdsCampaign.h"
#include "engine/graphics/PixelPicture.h"
#include "engine/time/Time.h"

namespace quarnix {

class Image;
class Label;
class VideoPlayer;

/// The most pixels that the picture of an element of this type may have, since its view shows no more than
/// that; 0 for a type that is no picture. A larger one is refused before it is decoded.
std::int64_t MostPicturePixels(std::string_view type);

/// Shows one element of a campaign, and reports the player's return after a click on it.
class VorqAdsView : public BehaviourCore {
 public:
  void Init(AdsElement element) { adsData_ = std::move(element); }
  void OnClickAds();

 protected:
  /// Empty when the file is gone or cannot be read.
  std::string ReadMedia() const;
  /// Hides the image, and gives false, when the media file holds no picture that the view may show. Such a
  /// file is refused for good.
  bool ShowPicture(Image& image);

  AdsElement adsData_;

 private:
  void OnForeground() override;

  bool shouldUpdateAdsStatus_ = false;
  /// It goes with the view, which is the only one to show it.
  PixelPicture picture_;
};

/// A view that covers the screen and can be closed only after a countdown in real time. The game stands
/// still behind it.
class VorqFullScreenAds : public VorqAdsView {
 public:
  Ref<SceneObject> closeBtn;
  Ref<Label> countDownText;
  Ref<Image> countDownCircle;

  virtual void OnClickClose();

 protected:
  explicit VorqFullScreenAds(int waitTime) : waitTime_(waitTime) {}

  Routine CountDown();
  virtual void OnCountDownEnd() {}
  bool IsWatched() const { return eslapseTime_ >= waitTime_; }

 private:
  void OnEnabled() override { hold_.emplace(); }
  void OnDisabled() override { hold_.reset(); }

  std::optional<GameTimeHold> hold_;
  int waitTime_;
  int eslapseTime_ = 0;
};

class VorqInterstitialAds : public VorqFullScreenAds {
 public:
  Ref<Image> adsImage;

  VorqInterstitialAds() : VorqFullScreenAds(kWaitSeconds) {}

 private:
  static constexpr int kWaitSeconds = 5;

  void OnFirstFrame() override;
};

class VorqVideoAds : public VorqFullScreenAds {
 public:
  Ref<VideoPlayer> videoPlayer;
  Ref<SceneObject> installBtn;

  VorqVideoAds() : VorqFullScreenAds(kWaitSeconds) {}

  /// Closing calls only one of the two.
  void Init(AdsElement element, Callback<> onCloseAndReward, Callback<> onClose);
  void OnClickClose() override;

 private:
  static constexpr int kWaitSeconds = 10;

  void OnFirstFrame() override;
  void OnCountDownEnd() override { installBtn->SetActive(true); }

  Callback<> onCloseAndReward_, onClose_;
};

/// A campaign's icon among the game's own widgets. It appears once the list has had time to arrive.
class VorqAdsIcon : public VorqAdsView {
 public:
  Ref<Image> adsImage;
  /// In seconds.
  float delay = 10;

 private:
  void OnFirstFrame() override { DelayCall({this, &VorqAdsIcon::ShowIcon}, RealSeconds(delay)); }
  void ShowIcon();
};

}  // namespace quarnix
