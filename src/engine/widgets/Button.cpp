/*
 * Turns the pointer's steps into a press animation and a click. Press and release only pick the
 * scale that ShowPress tweens to, while a tap runs the virtual Click, which Toggle extends by
 * flipping its state before any listener hears of it.
 */
#include "engine/widgets/Button.h"

#include "engine/tween/Tween.h"

namespace quarnix {
namespace {

constexpr float kPressSeconds = 0.08f;

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (greysOut) GetWidget().SetGreyed(!interactable);
}

void Button::OnPointerDown(const Pointer&) {
  if (interactable_) ShowPress(pressedScale);
}

void Button::OnPointerUp(const Pointer&) { ShowPress(1); }

void Button::OnPointerClick(const Pointer&) {
  if (interactable_) Click();
}

void Button::ShowPress(float scale) {
  // Stores the target and stops if it was the target already, so a release after an ignored press
  // starts no tween.
  if (std::exchange(pressTarget_, scale) == scale) return;
  Tween(
      this, TweenProperty::Scale, [this] { return GetWidget().pressScale_; }, scale,
      [this](float value) { GetWidget().pressScale_ = value; },
      {.seconds = kPressSeconds, .ease = Ease::Out, .time = TimeBase::Real});
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (onMark) onMark->SetVisible(on);
  if (offMark) offMark->SetVisible(!on);
}

void Toggle::Click() {
  SetOn(!on_);
  Button::Click();
  onValueChanged(on_);
}

}  // namespace quarnix
