/*
 * Gives pressed elements their swelling and click sound, hides button groups that have nothing
 * left to show, and ties a tooltip to the selection.
 */
#include "ui/Interaction.h"

#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

void Resize(SceneObject& object, Vec3 scale, bool obeyTimeScale) {
  constexpr float kSeconds = 0.05f;
  TweenScale(object, scale, {.seconds = kSeconds, .time = TimeBaseOf(obeyTimeScale)});
}

}  // namespace

void SInteractable::OnPointerClick(const Pointer&) {
  PlayClickSound();
  // The sound has already played by now, even for an element that is not interactable.
  if (interactable) onClick();
}

void SInteractable::IncreaseSize() {
  if (playAnimationOnInteract) Resize(Object(), Object().LocalScale() * scale, obeyTimeScale);
}

void SInteractable::DecreaseSize() {
  // Returns to the remembered scale instead of dividing, so it ends right even if the swelling was
  // cut short.
  if (playAnimationOnInteract) Resize(Object(), defaultScale, obeyTimeScale);
}

void SizeInteraction::IncreaseSize() { Resize(Object(), Object().LocalScale() * scale, obeyTimeScale); }

void SizeInteraction::DecreaseSize() { Resize(Object(), defaultScale, obeyTimeScale); }

void SButtonGroup::HideIfPossible() {
  // Also true of a group without children, which hides too.
  if (std::ranges::none_of(Object().Children(), &SceneObject::IsActiveInHierarchy)) Object().SetActive(false);
}

void TooltipButton::OnEnabled() { GetWidgets().Select(&Object()); }

void TooltipButton::OnClick() {
  // Losing the selection is what closes the tooltip, so the button has to hold it first.
  GetWidgets().Select(&Object());
  tooltip->SetActive(true);
}

}  // namespace quarnix
