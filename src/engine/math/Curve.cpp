/*
 * Turns progress into a value through a named ease or through keys. Without keys, progress at or
 * beyond the ends gives exactly 0 or 1, and the ease shapes what lies between. With keys the ease
 * plays no part: the two keys around t are blended with a smooth step, which is level at both of
 * them.
 */
#include "engine/math/Curve.h"

#include "engine/math/Math.h"

namespace quarnix {
namespace {

float SmoothStep(float t) { return t * t * (3 - 2 * t); }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // A parabola whose lowest point lies at x = top with the value 1 - height. Neighbouring arcs
  // join at 1: at x = 1 the first gives 1 and the second 0.25 + 0.75.
  const auto arc = [x](float top, float height) { return (x - top) * (x - top) + 1 - height; };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.0f / 4);
  if (x < 2.5f) return arc(2.25f, 1.0f / 16);
  return arc(2.625f, 1.0f / 64);
}

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return SmoothStep(t);
    case Ease::InOutStrong:
      return SmoothStep(SmoothStep(t));
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace

float Curve::operator()(float t) const {
  if (keys_.empty()) return t <= 0 ? 0 : t >= 1 ? 1 : Eased(ease_, t);
  // The first key later than t. Where keys share a time the last of them counts, and the span
  // divided by below cannot be zero.
  const auto next = std::ranges::upper_bound(keys_, t, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys_.end()) return last.value;
  return Lerp(last.value, next->value, SmoothStep((t - last.time) / (next->time - last.time)));
}

}  // namespace quarnix
