#include "services/ads/NativeAds.h"

#include "data/SDataFactory.h"
#include "engine/ports/Settings.h"
#include "engine/widgets/Image.h"
#include "services/Device.h"

namespace quarnix {

void SNativeAdsClient::SetTargetObjectsActive(bool isActive) {
  for (const Ref<SceneObject>& target : targetObjects) target->SetActive(isActive);
}

void SNativeAdsClient::OnCreated() {
  SetTargetObjectsActive(DataFactory().IsNativeAdsEnable() || IsAdsTestDevice());
}

void SNativeAdsClient::OnFirstFrame() {
  if (!nativeAdsEnable) return;
  RequestAdsLoader({.onLoaded = {this, &SNativeAdsClient::HandleNativeAdLoaded},
                    .onFailed = {this, &SNativeAdsClient::HandleNativeAdFailedToLoad},
                    .onClicked = {this, &SNativeAdsClient::OnAdsClick}});
}

void SNativeAdsClient::OnFrame() {
  if (!std::exchange(nativeAdLoaded_, false)) return;
  image->SetPicture(icon_);
  Log("registered icon image {}", adLoader_->RegisterIcon(image->Object()) ? "successfully" : "failed");
}

void SNativeAdsClient::RequestAdsLoader(NativeAdHandlers handlers) {
  adLoader_ = App().GetPorts().nativeAds->MakeLoader(BuildSettings().nativeAdUnitId, std::move(handlers));
  adLoader_->Load();
}

void SNativeAdsClient::HandleNativeAdLoaded(Picture icon) {
  icon_ = icon;
  nativeAdLoaded_ = true;
  Log("Native ad loaded.");
}

void SNativeAdsClient::HandleNativeAdFailedToLoad(std::string_view message) {
  nativeAdLoaded_ = false;
  SetTargetObjectsActive(false);
  Log("Native ad failed to load: {}", message);
}

void SNativeAdsClient::OnAdsClick() { Log("native ads onclick callback"); }

std::unique_ptr<NativeAdLoader> SNativeAdsLoader::RequestAdsLoader(NativeAdHandlers handlers) const {
  return App().GetPorts().nativeAds->MakeLoader(androidAppKey, std::move(handlers));
}

}  // namespace quarnix
