/*
 * Builds the layers that lie over a scene: the iris with its hole, and the toast with the popup
 * manager. Each builder creates the widgets, then hands them to the component that drives them.
 */
#include "scenes/ui/Overlays.h"

#include "scenes/kit/Kit.h"
#include "ui/Toast.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

/// Fully open, the iris clears the corners of the tallest screen.
constexpr float kOpenIrisDiameter = 2700;

void BuildToast(Scene& scene) {
  const auto layer = kit::Layer(scene, "Toast", kit::kToastOrder);
  const auto toast = kit::Attach<SToast>(layer);
  const auto place =
      kit::Group(layer, "Place", {.anchor = Anchor::Top, .size = {kFill, 880}, .margin = kit::kMargin});
  // The bubble starts hidden while SToast sits on the layer above it, so hiding the bubble leaves
  // the component's own object shown.
  const auto bubble = kit::Hidden(kit::Art(place, "kit/bubble"));
  bubble->layout = Layout::Row(kit::kGap, Anchor::Centre, {48, 28});
  kit::Icon(bubble, "icons/info");
  toast->message = kit::Text(bubble, {}, kit::kHeading.Wrapped());
  toast->bubble = bubble;
}

}  // namespace

Ref<SUIMask> BuildIris(kit::Parent parent, Iris start) {
  const auto layer = kit::Layer(parent, "Iris", kit::kIrisOrder);
  auto iris = kit::Attach<SUIMask>(layer);
  SceneObject& hole = layer->Object().AddChild("Hole");
  hole.SetLocalScale(start == Iris::Open ? SUIMask::kOpenScale : 0);
  // The size is divided by the open scale so that the two multiply back to 2700: at an open scale
  // of 10 the square would be 270 wide. A closed iris has scale 0, so no hole.
  iris->maskRect = hole.Add<Spotlight>(kit::Square(kOpenIrisDiameter / SUIMask::kOpenScale));
  iris->ResetColor();
  return iris;
}

void BuildPopupServices(Scene& scene) {
  scene.Create("PopupMenuManager").Add<SPopupMenuManager>();
  BuildToast(scene);
}

}  // namespace quarnix
