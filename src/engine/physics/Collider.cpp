/*
 * Enters colliders and bodies in the physics while they are enabled, and derives world shapes from
 * the object's place, heading and scale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace quarnix {

void Collider::OnEnabled() {
  if (!IsTrigger() && !body_) body_ = Object().Get<Body>();
  // Assumed until a stay event finds no component that takes it.
  hearsStay_ = true;
  GetPhysics().Add(*this);
}

void Collider::OnDisabled() { GetPhysics().Remove(*this); }

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(Object().Scale());
  // A sphere cannot stretch, so the largest axis counts: radius 0.5 at a scale of (1, 2, 1)
  // becomes 1.
  return Shape::Sphere(Object().ToWorld(centre), radius * std::max({scale.x, scale.y, scale.z}));
}

Shape BoxCollider::WorldShape() const {
  return Shape::Box(Object().ToWorld(centre), glm::abs(size * Object().Scale()), Object().Heading());
}

void Body::OnEnabled() { GetPhysics().Add(*this); }

void Body::OnDisabled() {
  velocity = lastMove_ = Vec3(0);
  GetPhysics().Remove(*this);
}

}  // namespace quarnix
