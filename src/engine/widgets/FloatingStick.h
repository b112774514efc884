#pragma once

#include "engine/graphics/Picture.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

/// An area in which a stick appears under the finger. The direction keys move it too, unless it is covered.
class FloatingStick : public Widget, public TapHandler, public DragHandler {
 public:
  /// A finger or a key has taken hold of it.
  Event<> onPressed;
  /// How far the knob travels, in design pixels.
  float reach = 130;
  /// How much of it shows while nothing holds it.
  float restingAlpha = 0.35f;

  FloatingStick(Picture base, Picture knob, const Box& box = kFillParent)
      : Widget(box), basePicture_(base), knobPicture_(knob) {}

  /// With y up and at most 1 long.
  Vec2 Direction() const { return direction_; }
  bool IsHeld() const { return holder_ != Holder::Nobody; }
  /// Lets go until the next press, or the next move of a finger that still holds it.
  void Release();
  /// The ring, in the middle of which a press is sure to reach the stick while it rests.
  Widget& Base() const { return *base_; }

 private:
  enum class Holder : std::uint8_t { Nobody, Finger, Keys };

  void OnAttached() override;
  void OnEnabled() override { Release(); }
  void OnDisabled() override { Release(); }
  void OnFrame() override;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { Release(); }
  bool IsTappable() const override { return false; }
  bool WaitsForDragThreshold() const override { return false; }
  void OnDrag(const Pointer& pointer) override;

  void Hold(Holder holder);
  /// Under the finger at this pixel, from which it leans.
  void TakeHold(Vec2 pixel);
  void Tilt(Vec2 direction);

  Picture basePicture_, knobPicture_;
  Ref<Widget> base_, knob_;
  Holder holder_ = Holder::Nobody;
  Vec2 direction_{0}, origin_{0};
};

}  // namespace quarnix
