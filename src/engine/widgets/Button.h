#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

/// Makes its object's widget tappable. It gives way under the finger, and is greyed while not interactable.
class Button : public Component, public TapHandler {
 public:
  Event<> onClick;
  float pressedScale = 0.94f;
  bool greysOut = true;

  Widget& GetWidget() const { return Widget::Of(Object()); }
  void SetVisible(bool visible) { Object().SetActive(visible); }

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  bool IsTappable() const override { return interactable_; }

 protected:
  virtual void Click() { onClick(); }
  void OnDisabled() override { ShowPress(1); }

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerClick(const Pointer& pointer) override;
  void ShowPress(float scale);

  float pressTarget_ = 1;
  bool interactable_ = true;
};

/// A button that switches between on and off.
class Toggle : public Button {
 public:
  /// Raised by the player's taps only.
  Event<bool> onValueChanged;
  /// Shown while it is on, and while it is off. Either may be left out.
  Ref<Widget> onMark, offMark;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 private:
  void OnCreated() override { SetOn(on_); }
  void Click() override;

  bool on_ = false;
};

/// Lets scene data bind the pointer's steps on its object.
class PointerEvents : public Component, public TapHandler {
 public:
  Event<> onEnter, onDown, onUp, onClick, onExit;

  bool IsTappable() const override { return onClick.HasListeners(); }

 private:
  void OnPointerEnter(const Pointer&) override { onEnter(); }
  void OnPointerDown(const Pointer&) override { onDown(); }
  void OnPointerUp(const Pointer&) override { onUp(); }
  void OnPointerClick(const Pointer&) override { onClick(); }
  void OnPointerExit(const Pointer&) override { onExit(); }
};

/// Makes an object that exists already a button.
inline Ref<Button> MakeButton(ObjectHandle object) { return object->Add<Button>(); }

}  // namespace quarnix
