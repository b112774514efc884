/*
 * Works out where a widget lies on the screen, afresh at each request. Settle climbs to the
 * topmost widget, then fixes each slot on the way back down, since a slot depends on the parent's.
 * ToParent adds the object's own offset, roll and scale to the slot, and ToScreen joins the two.
 * What reads slot_ must therefore settle first.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Arranger.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

// Offsets and places have y up, while slots and pixels have y down.
Vec2 FlipY(Vec2 v) { return {v.x, -v.y}; }

}  // namespace

Widget& Widget::Of(SceneObject& object) {
  if (object.widget_) return *object.widget_;
  // An object with neither a widget nor children is pure behaviour, and takes no room in a layout.
  return *object.Add<Widget>(
      Box{.offset = Vec2(object.LocalPosition()), .size = Vec2(kFill), .floating = object.ChildCount() == 0});
}

void Widget::OnAttached() {
  // The newest widget on an object takes over as its widget, and keeps the canvas that the old one
  // knew.
  if (const Widget* replaced = std::exchange(Object().widget_, this)) canvas_ = replaced->canvas_;
  SetOffset(box_.offset);
}

void Widget::SetBox(const Box& box) {
  box_ = box;
  SetOffset(box.offset);
}

Vec2 Widget::Size() { return SlotOf(*this).Size(); }

Rect Widget::SlotOf(Widget& child) {
  child.Settle();
  return child.slot_;
}

Vec2 Widget::Place() {
  const Affine toScreen = ToScreen();
  return PlaceOfPixel(toScreen(ShareOf(box_.pivot) * slot_.Size()));
}

void Widget::SetPlace(Vec2 place) {
  const Affine parentToScreen = Settle();
  if (parentToScreen.Determinant() == 0) return;
  const Vec2 restingPivot = slot_.min + ShareOf(box_.pivot) * slot_.Size();
  // If the parent maps one to one and the pivot rests at (100, 50), a target pixel of (130, 20) is
  // (30, -30) away, which makes the offset (30, 30). A parent scaled to nothing has no inverse, so
  // the offset was left alone above.
  SetOffset(FlipY(parentToScreen.Inverse()(PixelOfPlace(place)) - restingPivot));
}

Rect Widget::ScreenRect() {
  const Affine toScreen = ToScreen();
  return toScreen.Bounds({Vec2(0), slot_.Size()});
}

Vec2 Widget::FromScreen(Vec2 pixel) {
  const Affine toScreen = ToScreen();
  return toScreen.Determinant() == 0 ? Vec2(0) : toScreen.Inverse()(pixel);
}

float Widget::ContentWidth() { return Arranger(*this).Width(); }
float Widget::ContentHeight(float width) { return Arranger(*this).Height(width); }

float Widget::WidthOfShape(Vec2 shape) const {
  const float height = box_.size.y;
  // A shape of 200 by 100 at a fixed height of 50 is 100 wide.
  return height == kFit || height == kFill ? shape.x : shape.x * height / shape.y;
}

Widget* Widget::ParentWidget() const {
  for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
    // Any ancestor with a widget will do, but the direct parent is returned and given a widget if
    // it has none, so the chain has no gaps.
    if (above->widget_) return &Of(*Object().Parent());
  }
  return nullptr;
}

Affine Widget::Settle() {
  if (Widget* parent = ParentWidget()) {
    const Affine parentToScreen = parent->ToScreen();
    Arranger(*parent).Arrange(*this);
    return parentToScreen;
  }
  const float scale = DesignScale(canvas_ ? canvas_->scaling : CanvasScaling::Fit);
  // The topmost widget is laid out in design pixels: at a scale of 2, a screen of 1000 by 800
  // offers 500 by 400.
  Arranger::PlaceFreely(*this, {Vec2(0), ScreenSize() / scale});
  return Affine::Of(Vec2(0), 0, Vec2(scale));
}

Affine Widget::ToParent() const {
  const SceneObject& object = Object();
  const Vec2 pivot = ShareOf(box_.pivot) * slot_.Size();
  Affine toParent = Affine::Of(slot_.min + pivot + FlipY(Offset()), -object.Roll(),
                               Vec2(object.LocalScale()) * pressScale_);
  // Keeps the pivot still under roll and scale. With the slot at 10, the pivot at 50 and a scale
  // of 2, the origin is 60 - 100 = -40, and the pivot still lands on 60.
  toParent.origin -= toParent.Vector(pivot);
  return toParent;
}

Affine Widget::ToScreen() {
  // A statement of its own, because ToParent reads the slot that Settle updates and the operands
  // of a product may be evaluated in either order.
  const Affine parentToScreen = Settle();
  return parentToScreen * ToParent();
}

Ref<Widget> AddGroup(ObjectHandle parent, std::string name, const Box& box) {
  return parent->AddChild(std::move(name)).Add<Widget>(box);
}

}  // namespace quarnix
