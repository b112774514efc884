/*
 * Shows and hides interface elements, with a pop for those that want one. Opening goes through
 * Grow and closing through Shrink; both share one tween handle and the scale at which the element
 * rests. Hiding and destroying wait for the end of the shrinking.
 */
#include "ui/SGameUI.h"

#include "core/sound/SSoundController.h"

namespace quarnix {

void PlayClickSound() {
  if (const Ref<SSoundController> sound = SSoundController::Find()) sound->OnButtonClick();
}

void SGameUI::DisplayAfter(float delay) {
  // A tween, because a routine cannot wait on an object that is still switched off.
  TweenValue(this, 0.0f, 1.0f, [](float) {}, {.seconds = delay, .onEnd = {this, &SGameUI::Display}});
}

void SAnimAppearance::Display() {
  SGameUI::Display();
  Grow(0, {this, &SAnimAppearance::OnOpenAnimationStart});
}

void SAnimAppearance::DisplayAfter(float delay) {
  // The object is switched on only when the delay is over and the growing starts.
  Grow(delay, {this, [this] { SGameUI::Display(); }});
}

void SAnimAppearance::HideWithAnimation() {
  Shrink({this, [this] {
            SGameUI::Hide();
            // Grow takes the scale it finds as the resting one. Left at 0.7, the element would
            // next open to 0.7 and, after another closing, to 0.49.
            Object().SetLocalScale(defaultScale_);
          }});
}

void SAnimAppearance::DestroyWithAnimation() {
  Shrink({this, [this] { SGameUI::Destroy(); }});
}

void SAnimAppearance::Grow(float delay, Callback<> onStart) {
  // Halfway through a pop the scale is not the one to come to rest at.
  if (!tween_.IsRunning()) defaultScale_ = Object().LocalScale();
  tween_ = TweenScale(Object(), defaultScale_ * kPopupMenuLowerScale, defaultScale_,
                      {.seconds = AnimDuration(),
                       .delay = delay,
                       .ease = Ease::OutBack,
                       .time = TimeBaseOf(obeyTimeScale),
                       .onStart = std::move(onStart),
                       .onEnd = {this, &SAnimAppearance::OnOpenAnimationEnd}});
}

void SAnimAppearance::Shrink(Callback<> onEnd) {
  // Closing in mid-opening keeps the resting scale that Grow stored.
  if (!tween_.IsRunning()) defaultScale_ = Object().LocalScale();
  tween_ = TweenScale(
      Object(), defaultScale_ * kPopupMenuLowerScale,
      {.seconds = AnimDuration(), .ease = Ease::InBack, .time = TimeBase::Real, .onEnd = std::move(onEnd)});
}

}  // namespace quarnix
