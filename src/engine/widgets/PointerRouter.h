#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace quarnix {

class WidgetSystem;

/// Turns fingers into presses, clicks, drags and a selection. Handlers may hide or destroy anything.
class PointerRouter {
 public:
  explicit PointerRouter(WidgetSystem& widgets) : widgets_(widgets) {}

  /// Before the frame's input.
  void BeginFrame() { hasClicked_ = false; }
  void Handle(const PointerInput& input);
  void CancelAll();
  int FingersDown() const { return int(touches_.size()); }
  /// Whether a finger that is down has pressed the object or something within it.
  bool IsPressing(const SceneObject& object) const;

  SceneObject* Selected() const { return selected_.Get(); }
  void Select(SceneObject* object);
  void Type(std::string_view text);
  void Press(Key key);

  static bool HasPointerHandler(SceneObject& object);
  /// The object whose handlers get a tap that lands on `hit`: itself or the nearest above it.
  static SceneObject* TapTargetOf(SceneObject* hit);
  /// Whether a click on the object's own handlers would do something now.
  static bool IsTappable(SceneObject& object);

 private:
  struct Touch {
    Pointer pointer;
    Ref<SceneObject> landedOn{}, pressed{}, hovered{}, dragged{};
  };

  void Begin(const PointerInput& input);
  /// Tells what the finger came down on.
  void Land(Touch& touch);
  void LandAgain(Touch& touch);
  /// Whether a finger presses the target.
  bool IsHeld(const SceneObject& target) const;
  void Move(Touch& touch);
  void End(Touch touch, bool lifted);
  void Hover(Touch& touch, SceneObject* object);
  /// Whether the finger is still about where it came down.
  static bool IsStill(const Pointer& pointer);
  void OfferDrag(Touch& touch);
  SceneObject* ObjectAt(Vec2 pixel) const;

  WidgetSystem& widgets_;
  std::vector<Touch> touches_;
  Ref<SceneObject> selected_;
  /// A click of this frame may have changed the screen, which the frame's later taps were not aimed at.
  bool hasClicked_ = false;
};

}  // namespace quarnix
