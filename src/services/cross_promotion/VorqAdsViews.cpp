#include "services/cross_promotion/VorqAdsViews.h"

#include "engine/ports/Files.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/VideoPlayer.h"
#include "services/cross_promotion/VorqAdsController.h"

namespace quarnix {

void VorqAdsView::OnClickAds() {
  shouldUpdateAdsStatus_ = true;
  VorqAdsController::Instance()->OnClickAd(adsData_);
}

std::string VorqAdsView::ReadMedia() const {
  try {
    if (const auto path = adsData_.GetAdsPath()) return App().GetPorts().data->Read(*path).value_or("");
  } catch (const FileError& error) {
    LogError("{}", error.what());
  }
  return {};
}

bool VorqAdsView::ShowPicture(Image& image) const {
  image.SetPicture(Picture::Decode(ReadMedia()));
  image.SetVisible(bool(image.GetPicture()));
  return image.IsVisible();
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
  ShowPicture(*adsImage);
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
  VorqAdsController& campaigns = *VorqAdsController::Instance();
  if (auto element = campaigns.PickElement({AdsElement::kIcon})) {
    Init(std::move(*element));
    if (ShowPicture(*adsImage)) return campaigns.Report(adsData_, CampaignAct::Shown);
  }
  Object().SetActive(false);
}

}  // namespace quarnix
