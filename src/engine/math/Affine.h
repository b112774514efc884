#pragma once

#include "engine/math/Math.h"

namespace quarnix {

/// A move, turn and scale in the plane. `(a * b)(p)` is `a(b(p))`.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  /// Scales, then turns from +x towards +y (clockwise on a screen), then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Vector(point); }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), (*this)(inner.origin)};
  }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// Only for a determinant other than zero.
  Affine Inverse() const {
    const float k = 1 / Determinant();
    Affine inverse{{yAxis.y * k, -xAxis.y * k}, {-yAxis.x * k, xAxis.x * k}};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  /// How much the more stretched axis is stretched.
  float LargestScale() const { return std::sqrt(std::max(glm::dot(xAxis, xAxis), glm::dot(yAxis, yAxis))); }

  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
  }
};

}  // namespace quarnix
