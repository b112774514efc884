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
};

}  // namespace quarnix
