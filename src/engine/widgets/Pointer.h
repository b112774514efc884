#pragma once

#include <string_view>

#include "engine/ports/Input.h"

namespace quarnix {

/// A finger on the screen. Positions are screen pixels from the top left.
struct Pointer {
  int finger = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
};

/// A component that derives from this is told of presses on its object's widget and on those children that
/// have no handler of their own.
class TapHandler {
 public:
  virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  /// Also when the press is cancelled or turns into the dragging of something else.
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
  /// The finger was lifted over the object that it had pressed.
  virtual void OnPointerClick(const Pointer& /*pointer*/) {}
  virtual void OnPointerExit(const Pointer& /*pointer*/) {}

  /// Whether a click would do something now.
  virtual bool IsTappable() const { return true; }

 protected:
  ~TapHandler() = default;
};

/// A component that derives from this is offered the drags that begin on its object's widget or on any child.
class DragHandler {
 public:
  /// A drag that is turned down is offered to the handlers further up. `movement` is in screen pixels.
  virtual bool WantsDrag(Vec2 /*movement*/) const { return true; }
  /// False makes the least movement a drag.
  virtual bool WaitsForDragThreshold() const { return true; }
  /// A finger has come down on it or on a child.
  virtual void OnTouched() {}
  virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
  virtual void OnDrag(const Pointer& pointer) = 0;
  virtual void OnEndDrag(const Pointer& /*pointer*/) {}

 protected:
  ~DragHandler() = default;
};

/// A press selects the nearest object with such a component, or else nothing. Typing goes to the selected
/// one.
class SelectionHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnTyped(std::string_view /*text*/) {}
  virtual void OnKey(Key /*key*/) {}

 protected:
  ~SelectionHandler() = default;
};

}  // namespace quarnix
