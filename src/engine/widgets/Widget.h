#pragma once

#include <string>

#include "engine/math/Affine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Box.h"

namespace quarnix {

class Canvas;
class DrawList;

/// What a widget needs in order to paint itself, worked out from all that is above it.
struct Appearance {
  /// From the widget's own rectangle, which runs from zero to `size` with y down, to screen pixels.
  Affine toScreen{};
  Vec2 size{0};
  Rect clip{};
  float alpha = 1;
  bool greyed = false;
  bool takesTaps = true;
  bool masked = false;

  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
  Rect Area() const { return {Vec2(0), size}; }
  Rect ScreenRect() const { return toScreen.Bounds(Area()); }
};

/// The rectangle of an object under a canvas; an object has one at most. A plain widget paints nothing, but
/// it arranges, fades and masks its children. Its object's local position, scale and roll move it from where
/// the layout puts it. Sizes and places are worked out when asked for, so they are never out of date.
///
/// A place is a point that all canvases share: design pixels from the centre of the screen, with y up.
class Widget : public Component {
 public:
  Layout layout;
  /// Hides whatever of its children lies outside it.
  bool masks = false;
  /// Keeps taps from what lies behind it. A widget with a tap or drag handler does so in any case.
  bool blocksTaps = false;
  /// False lets taps pass through it and all its children.
  bool takesTaps = true;
  /// How far outside it a tap still counts.
  float tapMargin = 0;

  explicit Widget(const Box& box = {}) : box_(box) {}

  /// The object's widget. One that has none gets a plain one that fills its parent.
  static Widget& Of(SceneObject& object);

  /// Shows or hides the object.
  void SetVisible(bool visible) { Object().SetActive(visible); }
  bool IsVisible() const { return Object().IsActive(); }

  const Box& GetBox() const { return box_; }
  void SetBox(const Box& box);
  void SetAnchor(Anchor anchor) { box_.anchor = anchor; }
  void SetMargin(Insets margin) { box_.margin = margin; }
  void SetShare(Vec2 share) { box_.share = share; }

  Vec2 Offset() const { return Vec2(Object().LocalPosition()); }
  void SetOffset(Vec2 offset) { Object().SetLocalPosition(Vec3(offset, 0)); }

  /// The size that the layout gives it, before any scale.
  Vec2 Size();
  /// Each may also be kFit or kFill.
  void SetSize(Vec2 size) { box_.size = size; }
  void SetWidth(float width) { box_.size.x = width; }
  void SetHeight(float height) { box_.size.y = height; }
  /// What its content needs: the width with no line wrapped, and the height at the width that it has.
  float PreferredWidth() { return ContentWidth(); }
  float PreferredHeight() { return ContentHeight(Size().x); }

  /// The place of its pivot.
  Vec2 Place();
  /// Changes the offset so that the pivot lies there.
  void SetPlace(Vec2 place);
  /// In screen pixels from the top left, as pointers are.
  Rect ScreenRect();
  /// A screen pixel as a point of its own rectangle, from the top left with y down.
  Vec2 FromScreen(Vec2 pixel);

  /// Tints what the widget itself paints.
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Fades it together with its children.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  /// Drains the colour from it and its children.
  void SetGreyed(bool greyed) { greyed_ = greyed; }

 protected:
  virtual float ContentWidth();
  virtual float ContentHeight(float width);
  /// False where squeezing a fitted width into too little room would spoil the content.
  virtual bool CanBeSqueezed() const { return true; }
  virtual void Paint(DrawList& /*list*/, const Appearance& /*appearance*/) {}

  /// The width of content that keeps its aspect: its own, or what goes with a fixed height.
  float WidthOfShape(Vec2 shape) const;
  /// Where the layout puts a child in this widget's rectangle, before the child's offset.
  static Rect SlotOf(Widget& child);
  /// From its own rectangle to screen pixels.
  Affine ToScreen();
  void OnAttached() override;

 private:
  friend class Arranger;
  friend class Button;
  friend class Canvas;
  friend class WidgetSystem;

  Widget* ParentWidget() const;
  /// Brings the slot up to date, with those of its ancestors, and returns the mapping of the parent's
  /// rectangle.
  Affine Settle();
  Affine ToParent() const;

  Box box_;
  Rect slot_;
  Color color_ = kWhite;
  float alpha_ = 1;
  /// A button's feedback, kept apart from the object's scale so that it disturbs no tween.
  float pressScale_ = 1;
  bool greyed_ = false;
  Canvas* canvas_ = nullptr;
};

/// Anything that names an object: the object, one of its components, or a Ref to either.
class ObjectHandle {
 public:
  ObjectHandle(SceneObject& object) : object_(&object) {}
  ObjectHandle(const Component& component) : object_(&component.Object()) {}
  template <class T>
  ObjectHandle(const Ref<T>& ref) : ObjectHandle(*ref) {}

  SceneObject& operator*() const { return *object_; }
  SceneObject* operator->() const { return object_; }

 private:
  SceneObject* object_;
};

/// A plain widget on a new child, to group, fade or mask others.
Ref<Widget> AddGroup(ObjectHandle parent, std::string name, const Box& box = kFillParent);

}  // namespace quarnix
