/*
 * Tests boxes and spheres for overlap and finds the ground they cover. Boxes turn only about the
 * vertical axis, so height is compared as a plain interval and the rest is worked out on the
 * ground.
 */
#include "engine/physics/Shape.h"

namespace quarnix {
namespace {

/// How far a box reaches from its centre along a ground direction.
float ReachAlong(const Shape& box, Vec2 direction) {
  return glm::dot(glm::abs(box.ToOwnAxes(direction)), OnGround(box.halfSize));
}

}  // namespace

Shape Shape::Box(Vec3 centre, Vec3 size, float heading) {
  return {centre, glm::length(OnGround(size)) / 2, true, size / 2.0f, OnGround(Turned({0, 0, 1}, heading))};
}

Rect Shape::Footprint() const {
  const Vec2 reach = isBox ? Vec2(ReachAlong(*this, {1, 0}), ReachAlong(*this, {0, 1})) : Vec2(radius);
  return {OnGround(centre) - reach, OnGround(centre) + reach};
}

bool OverlapWithBox(const Shape& box, const Shape& other) {
  const Vec3 offset = other.centre - box.centre;
  if (!other.isBox) {
    const Vec2 own = box.ToOwnAxes(OnGround(offset));
    // Zero on each axis where the sphere's centre lies within the box. With half size 1 and own x
    // 3, 2 is left over.
    const Vec3 outside = glm::max(glm::abs(Vec3(own.x, offset.y, own.y)) - box.halfSize, Vec3(0));
    return glm::dot(outside, outside) < other.radius * other.radius;
  }
  if (std::abs(offset.y) >= box.halfSize.y + other.halfSize.y) return false;
  // Upright boxes are apart if a gap shows along one of their four side directions.
  for (const Vec2 axis : {box.forward, box.Right(), other.forward, other.Right()}) {
    if (std::abs(glm::dot(OnGround(offset), axis)) >= ReachAlong(box, axis) + ReachAlong(other, axis))
      return false;
  }
  return true;
}

}  // namespace quarnix
