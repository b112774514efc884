/*
 * Registers canvases with the widget system while they are enabled, and converts between screen
 * pixels and design places, which have y up and start from the screen's centre. The conversions
 * use the Fit scale, whatever scaling a canvas has.
 */
#include "engine/widgets/Canvas.h"

#include "engine/graphics/Camera.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix {

void Canvas::OnAttached() {
  if (!Object().Get<Widget>()) Object().Add<Widget>(kFillParent);
  GetWidget().canvas_ = this;
}

void Canvas::OnEnabled() { GetWidgets().Show(*this); }
void Canvas::OnDisabled() { GetWidgets().Hide(*this); }

Ref<Canvas> AddCanvas(ObjectHandle object, int sortingOrder) { return object->Add<Canvas>(sortingOrder); }

Vec2 ScreenSize() { return GetWidgets().ScreenSize(); }

float DesignScale(CanvasScaling scaling) {
  const Vec2 scale = ScreenSize() / kDesignSize;
  // On a screen 2 times as wide and 3 times as high as the design, Fit gives 2.
  if (scaling == CanvasScaling::Fit) return std::min(scale.x, scale.y);
  return scaling == CanvasScaling::MatchWidth ? scale.x : scale.y;
}

// At a scale of 2, the pixel 100 right of and 50 below the centre is the place (50, -25).
Vec2 PlaceOfPixel(Vec2 pixel) { return (pixel - ScreenSize() / 2.0f) * Vec2(1, -1) / DesignScale(); }
Vec2 PixelOfPlace(Vec2 place) { return ScreenSize() / 2.0f + place * Vec2(1, -1) * DesignScale(); }

Vec2 PlaceOfWorld(Vec3 point) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? PlaceOfPixel(camera->WorldToScreen(point)) : Vec2(0);
}

Rect ScreenPlaces() { return Rect::Around(Vec2(0), ScreenSize() / DesignScale()); }

}  // namespace quarnix
