/*
 * Puts a campaign element's media on screen and tells the controller how that went. A coroutine
 * hands a MediaFile to the decoder, waits frame by frame, then shows what the job left in its
 * fields; media that is too large, or a file that gives no picture, goes back through Refuse. The
 * element must be set with Init before the coroutines start, since they take the file's name from
 * adsData_.
 */
#include "services/cross_promotion/VorqAdsViews.h"

#include "engine/graphics/PictureFile.h"
#include "engine/ports/Files.h"
#include "engine/ports/Ports.h"
#include "engine/ports/Rasterizer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/VideoPlayer.h"
#include "services/cross_promotion/VorqAdsController.h"

namespace quarnix {
namespace {

/// An icon is shown at a few hundred pixels at most, and this is what a store asks of an icon.
constexpr std::int64_t kIconPixels = 1024 * 1024;
/// A full-screen picture needs no more than the largest phone screens have, tall ones among them.
constexpr std::int64_t kScreenPixels = 1440 * 3200;

/// The job, once it is with the decoder.
std::shared_ptr<MediaFile> Carried(std::shared_ptr<MediaFile> media) {
  App().GetPorts().pictures->Carry(media);
  return media;
}

}  // namespace

std::int64_t MostPicturePixels(std::string_view type) {
  if (type == AdsElement::kIcon) return kIconPixels;
  // The limit is on the product of the sides, 4,608,000 pixels, so one value serves both
  // orientations: 3200 by 1440 passes just as 1440 by 3200 does.
  if (type == AdsElement::kVerticalInterstitial || type == AdsElement::kLandscapeInterstitial) {
    return kScreenPixels;
  }
  return 0;
}

void VorqAdsView::OnClickAds() {
  shouldUpdateAdsStatus_ = true;
  VorqAdsController::Instance()->OnClickAd(adsData_);
}

MediaFile::MediaFile(const DataFolder& folder, std::optional<std::string_view> name, Rasterizer& pictures,
                     std::int64_t mostPixels)
    : folder_(folder), name_(name), pictures_(&pictures), mostPixels_(mostPixels) {}

MediaFile::MediaFile(const DataFolder& folder, std::optional<std::string_view> name, VideoDecoder& videos)
    : folder_(folder), name_(name), videos_(&videos) {}

// A missing or empty file gives no bytes and a failed read only sets the error. Both leave isRead
// false, which keeps them apart from a file that was read but is unusable.
void MediaFile::Run() {
  if (!name_) return;
  std::string bytes;
  try {
    if (folder_.SizeOf(*name_).value_or(0) > VorqAdsController::kMostFileBytes) {
      isTooLarge = true;
      return;
    }
    bytes = folder_.Read(*name_, VorqAdsController::kMostFileBytes).value_or("");
  } catch (const FileError& failure) {
    error = failure.what();
    return;
  }
  isRead = !bytes.empty();
  // An icon of 1024 by 1024 is exactly at its limit and is decoded; one of 1024 by 1025 is not,
  // which leaves isRead true without a bitmap, and ShowPicture refuses it.
  if (videos_) {
    if (isRead) video = videos_->Open(bytes);
  } else if (const auto extent = ReadPictureExtent(bytes); extent && extent->Pixels() <= mostPixels_) {
    bitmap = pictures_->Decode(bytes);
  }
}

bool VorqAdsView::IsRead(const MediaFile& media) const {
  if (media.isTooLarge) VorqAdsController::Instance()->Refuse(adsData_);
  if (!media.error.empty()) LogError("{}", media.error);
  return media.isRead;
}

Routine VorqAdsView::ShowPicture(Ref<Image> image) {
  image->SetVisible(false);
  const Ports& ports = App().GetPorts();
  const auto media = Carried(std::make_shared<MediaFile>(
      *ports.data, adsData_.GetAdsPath(), *ports.rasterizer, MostPicturePixels(adsData_.type)));
  picture_.Await(media);
  while (!picture_.Arrived()) co_yield NextFrame();
  const bool isRead = IsRead(*media);
  const bool shown = bool(picture_.GetPicture());
  // A file that was too large has isRead false and was already refused in IsRead, so nothing is
  // refused twice. A missing one is not refused at all.
  if (!shown && isRead) VorqAdsController::Instance()->Refuse(adsData_);
  image->SetPicture(picture_.GetPicture());
  image->SetVisible(shown);
  OnPictureShown(shown);
}

void VorqAdsView::OnForeground() {
  // The exchange clears the flag, so one click reports one return however often the game comes
  // back later.
  if (!std::exchange(shouldUpdateAdsStatus_, false)) return;
  VorqAdsController::Instance()->Report(adsData_, CampaignAct::ReturnedAfterClick);
}

void VorqFullScreenAds::OnClickClose() {
  Object().SetActive(false);
  Object().Destroy();
}

Routine VorqFullScreenAds::CountDown() {
  closeBtn->SetActive(false);
  countDownCircle->SetVisible(true);
  // With a wait of 5 the text runs 5, 4, 3, 2, 1 and the circle 1, 0.8, 0.6, 0.4, 0.2. The count
  // ends at 5, which is what IsWatched looks for. Real seconds are needed because the view holds
  // game time.
  for (eslapseTime_ = 0; eslapseTime_ < waitTime_; ++eslapseTime_) {
    countDownText->SetText(std::to_string(waitTime_ - eslapseTime_));
    countDownCircle->fillAmount = 1 - float(eslapseTime_) / float(waitTime_);
    co_yield RealSeconds(1);
  }
  countDownCircle->SetVisible(false);
  closeBtn->SetActive(true);
  OnCountDownEnd();
}

void VorqInterstitialAds::OnFirstFrame() {
  // The countdown does not wait for the picture, so the view can be closed even when its media
  // never appears.
  StartCoroutine(ShowPicture(adsImage));
  StartCoroutine(CountDown());
}

void VorqVideoAds::Init(AdsElement element, Callback<> onCloseAndReward, Callback<> onClose) {
  VorqAdsView::Init(std::move(element));
  onCloseAndReward_ = std::move(onCloseAndReward);
  onClose_ = std::move(onClose);
}

void VorqVideoAds::OnClickClose() {
  VorqFullScreenAds::OnClickClose();
  (IsWatched() ? onCloseAndReward_ : onClose_)();
}

void VorqVideoAds::OnFirstFrame() {
  StartCoroutine(PlayVideo());
  StartCoroutine(CountDown());
}

Routine VorqVideoAds::PlayVideo() {
  const Ports& ports = App().GetPorts();
  // Run fills the job's fields away from the frame, so none of them is read until done is set.
  const auto media = Carried(std::make_shared<MediaFile>(*ports.data, adsData_.GetAdsPath(), *ports.video));
  while (!media->done) co_yield NextFrame();
  if (IsRead(*media)) videoPlayer->Play(std::move(media->video));
}

void VorqAdsIcon::ShowIcon() {
  auto element = VorqAdsController::Instance()->PickElement({AdsElement::kIcon});
  if (!element) return Object().SetActive(false);
  Init(std::move(*element));
  StartCoroutine(ShowPicture(adsImage));
}

void VorqAdsIcon::OnPictureShown(bool shown) {
  // Without a picture the whole object goes, not just the image, and no showing is reported.
  if (!shown) return Object().SetActive(false);
  VorqAdsController::Instance()->Report(adsData_, CampaignAct::Shown);
}

}  // namespace quarnix
