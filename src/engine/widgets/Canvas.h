#pragma once

#include "engine/widgets/Widget.h"

namespace quarnix {

/// Which side of the screen spans that side of the design. Fit picks the one that shows all of the design.
enum class CanvasScaling : std::uint8_t { Fit, MatchWidth, MatchHeight };

/// Puts its object and the widgets under it on the screen. Canvases are painted by rising sorting order, then
/// from far to near, then in the order in which they were shown. One that lies under another is painted in
/// its turn like any widget, until it overrides the sorting: then it is lifted out, and no mask above cuts
/// it.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  /// Only the outermost canvas's distance and scaling count.
  float planeDistance = 10;
  CanvasScaling scaling = CanvasScaling::Fit;

  explicit Canvas(int order = 0) : sortingOrder(order) {}

  Widget& GetWidget() const { return Widget::Of(Object()); }
  void SetSorting(bool overrides, int order) {
    overrideSorting = overrides;
    sortingOrder = order;
  }
  /// False lets taps pass through everything under the canvas.
  void SetInteractable(bool interactable) { GetWidget().takesTaps = interactable; }

 private:
  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Makes the object a canvas. Unless it has a widget already, it fills the screen or its parent.
Ref<Canvas> AddCanvas(ObjectHandle object, int sortingOrder = 0);

/// In pixels.
Vec2 ScreenSize();
/// Screen pixels to one design pixel.
float DesignScale(CanvasScaling scaling = CanvasScaling::Fit);

/// Design pixels to one unit of the arena, as the camera shows it at rest.
inline constexpr float kPlacePerUnit = 96;

Vec2 PlaceOfPixel(Vec2 pixel);
Vec2 PixelOfPlace(Vec2 place);
/// Where the main camera shows a point of the arena; the screen's centre without a camera.
Vec2 PlaceOfWorld(Vec3 point);
/// The places of the screen's corners.
Rect ScreenPlaces();

}  // namespace quarnix
