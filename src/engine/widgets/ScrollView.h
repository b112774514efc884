#pragma once

#include <optional>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

enum class Axis : std::uint8_t { Horizontal, Vertical };

/// A window on content that is dragged along one axis, glides on when let go and springs back at its ends. It
/// runs on real time. Its size never follows its content, so give it one. Switched off, it stays where it is.
class ScrollView : public Widget, public DragHandler {
 public:
  Event<> onBeginDrag;

  explicit ScrollView(Axis axis = Axis::Vertical, const Box& box = kFillParent) : Widget(box), axis_(axis) {}

  /// The parent of what is scrolled: a column or a row that fits its children.
  Widget& Content() const { return *content_; }

  /// How far the content has moved from its start at the top or left.
  float Scroll() const { return scroll_; }
  void SetScroll(float scroll);
  /// From 0 to 1: left to right, or bottom to top.
  float NormalizedPosition();
  void SetNormalizedPosition(float position);

 protected:
  struct Range {
    float lowest = 0, highest = 0;

    float Clamp(float value) const { return std::clamp(value, lowest, highest); }
  };

  bool IsVertical() const { return axis_ == Axis::Vertical; }
  float Along(Vec2 v) const { return IsVertical() ? v.y : v.x; }
  /// In design pixels a second, towards the end.
  float Velocity() const { return velocity_; }
  /// Moves the content, beyond its ends if need be.
  void MoveContent(float scroll);
  /// One frame's step of a spring towards `target`. True once it is there.
  bool Approach(float target, float seconds);

  virtual Range ScrollRange();
  /// Moves the content while no finger holds it.
  virtual void Glide(float seconds);

  void OnAttached() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

 private:
  bool WantsDrag(Vec2 movement) const override;
  void OnTouched() override { velocity_ = 0; }

  Axis axis_;
  Ref<Widget> content_;
  /// The point of the content that a finger holds.
  std::optional<float> grip_;
  float scroll_ = 0, lastScroll_ = 0, velocity_ = 0;
};

/// Add the items to its Content().
Ref<ScrollView> AddScrollView(ObjectHandle parent, Axis axis, float gap = 0, const Box& box = kFillParent);

}  // namespace quarnix
