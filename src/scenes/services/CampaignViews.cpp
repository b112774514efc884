/*
 * Builds the views that show cross-promotion campaigns, full-screen or as small icons, and the
 * icon slot of a native ad. The controller gets four functions, which pair two builders, image and
 * video, with two media boxes, vertical and landscape. Each builder opens a layer with BeginView,
 * adds its media and lets FinishView add the link, the countdown and the close button. Pictures
 * start empty, and the components receive references to fill them.
 */
#include "scenes/services/CampaignViews.h"

#include "engine/widgets/VideoPlayer.h"
#include "scenes/kit/Kit.h"
#include "services/ads/NativeAds.h"
#include "services/cross_promotion/VorqAdsController.h"
#include "services/cross_promotion/VorqAdsViews.h"

namespace quarnix {
namespace {

// One above the iris, so a campaign view is ordered over that transition.
constexpr int kCampaignOrder = kit::kIrisOrder + 1;
constexpr Box kVerticalMedia = kFillParent;
// A landscape picture takes the full width and a height of 810, where a vertical one fills the
// view.
constexpr Box kLandscapeMedia{.size = {kFill, 810}};

template <class View>
Ref<View> BeginView(Scene& scene, std::string_view name) {
  const auto view = kit::Attach<View>(kit::Layer(scene, name, kCampaignOrder));
  kit::Space(view);
  return view;
}

/// The media is a link, and the countdown stands where the close button will be.
void FinishView(const Ref<VorqFullScreenAds>& view, ObjectHandle media) {
  kit::Tappable(media, "CampaignMedia")->onClick.Add(view, &VorqAdsView::OnClickAds);
  kit::Pin(kit::Chip(view, "Ad", kit::Tone::Muted), Anchor::TopLeft, kit::kMargin);

  const auto circle = kit::Icon(view, kit::PictureOf(kit::Shape::Disc, kit::Tone::Neutral), kit::kMediumIcon);
  circle->fill = Image::Fill::Clockwise;
  view->countDownCircle = kit::Pin(circle, Anchor::TopRight, kit::kMargin);
  // The number is a child of the circle, so hiding the circle hides both.
  view->countDownText = kit::Text(circle, "", kit::kHeading);

  const auto close = kit::IconButton(view, "CloseAd", "icons/close", kit::Tone::Danger);
  close->onClick.Add(view, &VorqFullScreenAds::OnClickClose);
  // The close button shares the corner and margin of the countdown and starts hidden, so the two
  // are not meant to show together.
  view->closeBtn = kit::Hidden(kit::Pin(close, Anchor::TopRight, kit::kMargin))->Object();
}

Ref<VorqInterstitialAds> BuildInterstitial(Scene& scene, const Box& media) {
  const auto view = BeginView<VorqInterstitialAds>(scene, "Campaign interstitial");
  view->adsImage = kit::Art(view, {}, media);
  FinishView(view, view->adsImage);
  return view;
}

Ref<VorqVideoAds> BuildVideo(Scene& scene, const Box& media) {
  const auto view = BeginView<VorqVideoAds>(scene, "Campaign video");
  view->videoPlayer = view->Object().AddChild("Video").Add<VideoPlayer>(media);
  FinishView(view, view->videoPlayer);

  const auto install = kit::Button(view, "Install", kit::Tone::Confirm, kit::ButtonSize::Large);
  install->onClick.Add(view, &VorqAdsView::OnClickAds);
  // Hidden at first like the close button; a tap on it does the same as a tap on the video.
  view->installBtn = kit::Hidden(kit::Pin(install, Anchor::Bottom, 4 * kit::kMargin))->Object();
  return view;
}

Ref<Image> AdIcon(kit::Parent parent, std::string_view name) {
  const auto icon = kit::Named(kit::Icon(parent, {}, kit::kMediumIcon), name);
  kit::Sticker(icon, "Ad", kit::Tone::Muted);
  return kit::Hidden(icon);
}

}  // namespace

void AddCampaignTemplates(VorqAdsController& campaigns) {
  campaigns.verticalInterstitial = [](Scene& scene) { return BuildInterstitial(scene, kVerticalMedia); };
  campaigns.landscapeInterstitial = [](Scene& scene) { return BuildInterstitial(scene, kLandscapeMedia); };
  campaigns.verticalVideo = [](Scene& scene) { return BuildVideo(scene, kVerticalMedia); };
  campaigns.landscapeVideo = [](Scene& scene) { return BuildVideo(scene, kLandscapeMedia); };
}

void BuildAdIcons(kit::Parent parent) {
  // The component sits on the slot and only the icon inside is hidden, so the slot itself stays
  // active while it has no ad.
  const auto campaign = kit::Attach<VorqAdsIcon>(kit::Group(parent, "CampaignSlot", {}));
  campaign->adsImage = AdIcon(campaign, "CampaignIcon");
  MakeButton(campaign->adsImage)->onClick.Add(campaign, &VorqAdsView::OnClickAds);

  const auto native = kit::Attach<SNativeAdsClient>(kit::Group(parent, "NativeAdSlot", {}));
  native->image = AdIcon(native, "NativeAd");
  native->targetObjects = {native->image->Object()};
}

}  // namespace quarnix
