#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/BehaviourCore.h"
#include "data/save/AdsCampaign.h"
#include "engine/graphics/PixelPicture.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/ports/VideoDecoder.h"
#include "engine/time/Time.h"

namespace quarnix {

class DataFolder;
class Image;
class Label;
class Rasterizer;
class VideoPlayer;

/// The most pixels that the picture of an element of this type may have, since its view shows no more than
/// that; 0 for a type that is no picture. A larger one is refused before it is decoded.
std::int64_t MostPicturePixels(std::string_view type);

/// A view's media file, read away from the frame, where its picture is also decoded or its video opened.
class MediaFile final : public DecodedPicture {
 public:
  /// A picture, which is decoded only if its header states no more than `mostPixels`.
  MediaFile(const DataFolder& folder, std::optional<std::string_view> name, Rasterizer& pictures,
            std::int64_t mostPixels);
  MediaFile(const DataFolder& folder, std::optional<std::string_view> name, VideoDecoder& videos);

  void Run() override;

  /// Whether the file held something, which was read.
  bool isRead = false;
  /// Too large to be read.
  bool isTooLarge = false;
  /// Nothing when the bytes held no video.
  std::unique_ptr<Video> video;
  /// Why the file could not be read.
  std::string error;

 private:
  const DataFolder& folder_;
  std::optional<std::string> name_;
  Rasterizer* pictures_ = nullptr;
  std::int64_t mostPixels_ = 0;
  VideoDecoder* videos_ = nullptr;
};

/// Shows one element of a campaign, and reports the player's return after a click on it.
class VorqAdsView : public BehaviourCore {
 public:
  void Init(AdsElement element) { adsData_ = std::move(element); }
  void OnClickAds();

 protected:
  /// Once the job that read the element's media file is done: whether the file held something. One that was
  /// too large to be read is refused.
  bool IsRead(const MediaFile& media) const;
  /// Hides the image until the media file is read and its picture decoded, neither on the frame, then shows
  /// it. A file that holds no picture that the view may show is refused for good, and the image stays hidden.
  Routine ShowPicture(Ref<Image> image);
  /// Once the picture is shown, or is known to be one that cannot be.
  virtual void OnPictureShown(bool /*shown*/) {}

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
  /// Once the file is read and opened, which is never on the frame.
  Routine PlayVideo();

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
  void OnPictureShown(bool shown) override;
};

}  // namespace quarnix
