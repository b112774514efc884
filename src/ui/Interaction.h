#pragma once

#include "engine/widgets/Button.h"
#include "ui/SGameUI.h"

namespace quarnix {

/// A tappable element that swells under the finger.
class SInteractable : public SGameUI, public TapHandler {
 public:
  Event<> onClick;
  float scale = 1.05f;
  bool interactable = true;
  bool playAnimationOnInteract = true;
  bool obeyTimeScale = false;

  void SetInteractable(bool value) { interactable = value; }
  void SetAnimationOnInteract(bool value) { playAnimationOnInteract = value; }

  void OnPointerDown(const Pointer&) override { IncreaseSize(); }
  void OnPointerUp(const Pointer&) override { DecreaseSize(); }
  void OnPointerClick(const Pointer& pointer) override;
  bool IsTappable() const override { return interactable; }

 protected:
  void OnCreated() override { defaultScale = Object().LocalScale(); }
  virtual void IncreaseSize();
  virtual void DecreaseSize();

  Vec3 defaultScale{1};
};

/// The swelling alone, for scene data to bind to pointer events.
class SizeInteraction : public Component {
 public:
  float scale = 1.05f;
  Vec3 defaultScale{1};
  bool obeyTimeScale = false;

  void IncreaseSize();
  void DecreaseSize();
};

/// A row of buttons that hides once all of them are hidden.
class SButtonGroup : public BehaviourCore {
 public:
  void CheckAppearance() { DelayCallAction(&SButtonGroup::HideIfPossible, EndOfFrame()); }
  void HideIfPossible();
};

/// Shows a tooltip when its button is tapped, until a tap lands anywhere else.
class TooltipButton : public Component, public SelectionHandler {
 public:
  Ref<SceneObject> tooltip;
  Ref<Button> button;

  void OnClick();

 private:
  void OnCreated() override { button->onClick.Add(this, &TooltipButton::OnClick); }
  void OnEnabled() override;
  void OnDeselect() override { tooltip->SetActive(false); }
};

}  // namespace quarnix
