#pragma once

#include "engine/math/Math.h"

namespace quarnix {

constexpr Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }

/// A sphere, or a box turned about the vertical axis, in world space.
struct Shape {
  Vec3 centre;
  /// A sphere's own; for a box, that of the circle round it on the ground.
  float radius;
  bool isBox = false;
  Vec3 halfSize{0};
  /// A box's own z axis on the ground.
  Vec2 forward{0, 1};

  static Shape Sphere(Vec3 centre, float radius) { return {centre, radius}; }
  static Shape Box(Vec3 centre, Vec3 size, float heading);

  Vec2 Right() const { return {forward.y, -forward.x}; }
  /// A ground offset in the box's own axes.
  Vec2 ToOwnAxes(Vec2 offset) const { return {glm::dot(offset, Right()), glm::dot(offset, forward)}; }
  /// What it covers of the ground, as x and z.
  Rect Footprint() const;
};

bool OverlapWithBox(const Shape& box, const Shape& other);

inline bool Overlap(const Shape& a, const Shape& b) {
  if (a.isBox) return OverlapWithBox(a, b);
  if (b.isBox) return OverlapWithBox(b, a);
  const Vec3 offset = b.centre - a.centre;
  const float reach = a.radius + b.radius;
  return glm::dot(offset, offset) < reach * reach;
}

}  // namespace quarnix
