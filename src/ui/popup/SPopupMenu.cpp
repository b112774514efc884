/*
 * Opens and closes a popup by scaling its wrapper child, and raises the close callback through one
 * guarded method. DisplayWith clears the guard, so each showing starts with its callback still to
 * come. Hide and DestroyWithAnimation share the same shrink and differ in what follows it: the
 * first raises the callback and then hides, the second goes on to Destroy unless a subclass steps
 * in.
 */
#include "ui/popup/SPopupMenu.h"

#include "engine/widgets/Canvas.h"

namespace quarnix {

void SPopupMenu::OnCreated() {
  constexpr float kPlaneDistance = 8;
  if (canvas) canvas->planeDistance = kPlaneDistance;
}

void SPopupMenu::DisplayWith(const Curve& ease) {
  closeRaised_ = false;
  SetTakesTaps(true);
  SGameUI::Display();
  TweenScale(*wrapper, Vec3(kPopupMenuLowerScale), Vec3(1),
             {.seconds = kPopSeconds,
              .ease = ease,
              .time = TimeBase::Real,
              .onEnd = {this, &SPopupMenu::OnOpenAnimationEnd}});
}

void SPopupMenu::Hide() { Shrink(nullptr, {this, &SPopupMenu::OpCloseAnimationEnd}); }

void SPopupMenu::Destroy() {
  RaiseClose();
  SGameUI::Destroy();
}

void SPopupMenu::DestroyWithAnimation() {
  PlayClickSound();
  Shrink({this, &SPopupMenu::OnDestroyAnimationStart}, {this, &SPopupMenu::OnDestroyAnimationEnd});
}

void SPopupMenu::OpCloseAnimationEnd() {
  RaiseClose();
  // A listener may have displayed this same popup again.
  if (closeRaised_) SGameUI::Hide();
}

void SPopupMenu::Shrink(Callback<> onStart, Callback<> onEnd) {
  SetTakesTaps(false);
  TweenScale(*wrapper, Vec3(kPopupMenuLowerScale),
             {.seconds = kPopSeconds,
              .ease = Ease::InBack,
              .time = TimeBase::Real,
              .onStart = std::move(onStart),
              .onEnd = std::move(onEnd)});
}

void SPopupMenu::SetTakesTaps(bool takesTaps) { Widget::Of(*wrapper).takesTaps = takesTaps; }

void SPopupMenu::RaiseClose() {
  // The flag goes up before the call, so a listener that destroys this popup from inside it does
  // not raise the callback again.
  if (std::exchange(closeRaised_, true)) return;
  // A copy, since the queue clears the callback from inside the call.
  const Callback<> onClose = OnPopupClose;
  onClose();
}

}  // namespace quarnix
