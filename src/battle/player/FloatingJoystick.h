#pragma once

#include <optional>

#include "core/BehaviourCore.h"
#include "engine/widgets/Pointer.h"

namespace quarnix {

class Widget;

/// A stick that appears under the finger, anywhere on its object's widget. The direction keys push it too.
class FloatingJoystick : public BehaviourCore, public TapHandler, public DragHandler {
 public:
  /// With y up, and at most 1 long.
  Vec2 Direction() const;

  Ref<Widget> background, handle;
  /// How far the handle goes, in design pixels.
  float handleRange = 100;
  /// How strongly it shows while nobody holds it.
  float restingAlpha = 0;

 private:
  void OnCreated() override;
  void OnEnabled() override { Release(); }
  void OnFrame() override;

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool IsTappable() const override { return false; }
  bool WaitsForDragThreshold() const override { return false; }
  void OnDrag(const Pointer& pointer) override;

  void Release();
  bool IsCovered() const;

  std::optional<int> finger_;
  Vec2 input_{0};
  Vec2 restingOffset_{0};
  bool keysHeld_ = false;
};

}  // namespace quarnix
