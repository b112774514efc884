/*
 * Loads a native ad and puts its icon into one of the game's widgets. The load handler only stores
 * the picture and raises a flag, and the next OnFrame shows and registers it. SNativeAdsLoader
 * instead hands out a loader for others to run.
 */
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
  RequestAdsLoader({.OnSuccessfull = {this, &SNativeAdsClient::HandleNativeAdLoaded},
                    .OnFail = {this, &SNativeAdsClient::HandleNativeAdFailedToLoad},
                    .OnClick = {this, &SNativeAdsClient::OnAdsClick}});
}

void SNativeAdsClient::OnFrame() {
  // Lowering the flag while reading it makes each loaded icon be applied once.
  if (!std::exchange(nativeAdLoaded_, false)) return;
  image->SetPicture(icon_);
  // The loader is used again here, long after Load(), so it has to stay in `adLoader_`.
  const bool isRegistered = adLoader_->RegisterIcon(image->Object());
  Log("{}", isRegistered ? "registered icon image successfully" : "registered icon image failed");
}

void SNativeAdsClient::RequestAdsLoader(NativeAdHandlers handlers) {
  const std::string& adsID = BuildSettings().nativeAdUnitId;
  adLoader_ = App().GetPorts().nativeAds->MakeLoader(adsID, std::move(handlers));
  adLoader_->Load();
}

void SNativeAdsClient::HandleNativeAdLoaded(Picture icon) {
  icon_ = icon;
  nativeAdLoaded_ = true;
  Log("Native ad loaded.");
}

void SNativeAdsClient::HandleNativeAdFailedToLoad(std::string_view message) {
  // An icon that has arrived but is not yet shown is dropped too.
  nativeAdLoaded_ = false;
  SetTargetObjectsActive(false);
  Log("Native ad failed to load: {}", message);
}

void SNativeAdsClient::OnAdsClick() { Log("native ads onclick callback"); }

std::unique_ptr<NativeAdLoader> SNativeAdsLoader::RequestAdsLoader(NativeAdHandlers handlers) const {
  // The id comes from this component's field, not from BuildSettings(), and the caller owns the
  // loader.
  return App().GetPorts().nativeAds->MakeLoader(androidAppKey, std::move(handlers));
}

}  // namespace quarnix
