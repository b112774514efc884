#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BehaviourCore.h"
#include "engine/ports/Ads.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

class Image;

/// Shows the icon of one native ad among the game's own widgets.
class SNativeAdsClient : public BehaviourCore {
 public:
  Ref<Image> image;
  /// Shown only while native ads are on.
  std::vector<Ref<SceneObject>> targetObjects;
  /// Whether this widget asks for an ad at all.
  bool nativeAdsEnable = true;

  void SetTargetObjectsActive(bool isActive);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void RequestAdsLoader(NativeAdHandlers handlers);
  void HandleNativeAdLoaded(Picture icon);
  void HandleNativeAdFailedToLoad(std::string_view message);
  void OnAdsClick();

  std::unique_ptr<NativeAdLoader> adLoader_;
  Picture icon_;
  bool nativeAdLoaded_ = false;
};

/// Makes loaders for a feature that wants to show native ads in its own way.
class SNativeAdsLoader : public SceneSingleton<SNativeAdsLoader, BehaviourCore> {
 public:
  std::string androidAppKey;

  /// The loader has not started to load.
  std::unique_ptr<NativeAdLoader> RequestAdsLoader(NativeAdHandlers handlers) const;

 private:
  void OnRegistration() override { Object().KeepAcrossScenes(); }
};

}  // namespace quarnix
