/*
 * Covers the screen by shrinking one rectangle to nothing and uncovers it by growing it again,
 * with callbacks at the start and end of each.
 */
#include "ui/SUIMask.h"

#include "engine/widgets/Widget.h"
#include "ui/SGameUI.h"

namespace quarnix {

void SUIMask::TriggerCloseAnimation(float duration) {
  Scale(0, duration, OnCloseAnimationStart, OnCloseAnimationEnd);
}

void SUIMask::TriggerOpenAnimation(float duration) {
  Scale(kOpenScale, duration, OnOpenAnimationStart, OnOpenAnimationEnd);
}

void SUIMask::SetBackgroundColor(Color color) { maskRect->SetColor(color); }

void SUIMask::Scale(float to, float duration, const Callback<>& onStart, const Callback<>& onEnd) {
  // Set before the tween starts, so taps are blocked throughout the closing and let through again
  // as soon as the opening begins.
  Widget::Of(Object()).blocksTaps = to == 0;
  TweenScale(maskRect->Object(), Vec3(to),
             {.seconds = duration,
              .ease = Ease::InOutStrong,
              .time = TimeBaseOf(obeyTimeScale),
              .onStart = onStart,
              .onEnd = onEnd});
}

}  // namespace quarnix
