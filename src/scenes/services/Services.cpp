/*
 * Creates the scene objects for remote configuration, ads, attribution, the back end and
 * notifications, and copies their keys and hosts from one Settings object. BuildLastingServices is
 * the entry point and hands ads and remote configuration to two helpers. A component is added
 * first and its fields are filled right after, before the function returns.
 */
#include "scenes/services/Services.h"

#include "data/SDataFactory.h"
#include "engine/ports/Settings.h"
#include "engine/scene/Scene.h"
#include "scenes/services/CampaignViews.h"
#include "services/Device.h"
#include "services/ads/AdsController.h"
#include "services/ads/IronSourceAdsController.h"
#include "services/ads/NativeAds.h"
#include "services/analytics/AdjustController.h"
#include "services/back_end/GorvAPIController.h"
#include "services/cross_promotion/VorqAdsController.h"
#include "services/notifications/SNotificationController.h"
#include "services/remote_config/FirebaseServiceController.h"

namespace quarnix {
namespace {

// Mediation and cross-promotion are children of the ads controller's object, while the native ad
// loader gets an object of its own.
void BuildAds(Scene& scene, const Settings& settings) {
  SceneObject& ads = scene.Create("AdsController");
  ads.Add<AdsController>();
  ads.AddChild("Mediation").Add<IronSourceAdsController>()->androidAppKey = settings.mediationAppKey;

  const auto campaigns = ads.AddChild("CrossPromotion").Add<VorqAdsController>();
  campaigns->host = settings.campaignHost;
  campaigns->zelkAppKey = settings.zelkAppKey;
  campaigns->androidPackageName = "com.zentrav.quarnix";
  AddCampaignTemplates(*campaigns);

  // The field named androidAppKey takes the native ad unit id here, not the mediation key.
  scene.Create("NativeAdsLoader").Add<SNativeAdsLoader>()->androidAppKey = settings.nativeAdUnitId;
}

void BuildRemoteConfig(Scene& scene) {
  const auto remote = scene.Create("RemoteConfig").Add<FirebaseServiceController>();
  // The data tables are looked up when the configuration has loaded, not while the scene is built.
  // They must exist by then, and values are read from the controller key by key.
  remote->onRemoteConfigLoadedSuccessfully.Add(remote, [remote] {
    ServiceAccess::DataFactory().LoadRemoteConfig(
        [&](std::string_view key) { return remote->GetConfig(key); });
  });
}

}  // namespace

void BuildLastingServices(Scene& scene) {
  const Settings& settings = BuildSettings();
  BuildRemoteConfig(scene);
  BuildAds(scene, settings);

  const auto attribution = scene.Create("Attribution").Add<AdjustController>();
  attribution->AppTokenAndroid = settings.attributionToken;
  attribution->environment = settings.attributionEnvironment;

  const auto backEnd = scene.Create("BackEnd").Add<GorvAPIController>();
  backEnd->host = settings.backEndHost;
  backEnd->appId = settings.backEndAppId;

  // This controller takes nothing from the settings.
  scene.Create("Notifications").Add<SNotificationController>();
}

}  // namespace quarnix
