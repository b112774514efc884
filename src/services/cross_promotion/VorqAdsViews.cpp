#include "services/cross_promotion/VorqAdsViews.h"

#include "engine/ports/Files.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/VideoPlayer.h"
#include "services/cross_promotion/VorqAdsController.h"

namespace quarnix {
namespace {

/// An icon is shown at a few hundred pixels at most, and this is what a store asks of an icon.
constexpr std::int64_t kIconPixels = 1024 * 1024;
/// A full-screen picture needs no more than the largest phone screens have, tall ones among them.
constexpr std::int64_t kScreenPixels = 1440 * 3200;

}  // namespace

std::int64_t MostPicturePixels(std::string_view type) {
  if (type == AdsElement::kIcon) return kIconPixels;
  if (type == AdsElement::kVerticalInterstitial || type == AdsElement::kLandscapeInterstitial) {
    return kScreenPixels;
  }
  return 0;
}

void VorqAdsView::OnClickAds() {
  shouldUpdateAdsStatus_ = true;
  VorqAdsController::Instance()->OnClickAd(adsData_);
}

std::string VorqAdsView::ReadMedia() const {
  const auto path = adsData_.GetAdsPath();
  if (!path) return {};
  const DataFolder& folder = *App().GetPorts().data;
  if (folder.SizeOf(*path).value_or(0) > VorqAdsController::kMostFileBytes) {
    VorqAdsController::Instance()->Refuse(adsData_);
    return {};
  }
  try {
    return folder.Read(*path).value_or("");
  } catch (const FileError& error) {
    LogError("{}", error.what());
  }
  return {};
}

Routine VorqAdsView::ShowPicture(Ref<Image> image) {
  image->SetVisible(false);
  std::string bytes = ReadMedia();
  const bool isRead = !bytes.empty();
  if (picture_.Decode(std::move(bytes), MostPicturePixels(adsData_.type))) {
    while (!picture_.Arrived()) co_yield NextFrame();
  }
  const bool shown = bool(picture_.GetPicture());
  if (!shown && isRead) VorqAdsController::Instance()->Refuse(adsData_);
  image->SetPicture(picture_.GetPicture());
  image->SetVisible(shown);
  OnPictureShown(shown);
}

void VorqAdsView::OnForeground() {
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
  if (const std::string bytes = ReadMedia(); !bytes.empty()) videoPlayer->Play(bytes);
  StartCoroutine(CountDown());
}

void VorqAdsIcon::ShowIcon() {
  auto element = VorqAdsController::Instance()->PickElement({AdsElement::kIcon});
  if (!element) return Object().SetActive(false);
  Init(std::move(*element));
  StartCoroutine(ShowPicture(adsImage));
}

void VorqAdsIcon::OnPictureShown(bool shown) {
  if (!shown) return Object().SetActive(false);
  VorqAdsController::Instance()->Report(adsData_, CampaignAct::Shown);
}

}  // namespace quarnix
