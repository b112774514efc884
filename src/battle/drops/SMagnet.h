#pragma once

#include "core/BehaviourCore.h"
#include "engine/physics/Collider.h"

namespace quarnix {

/// The sphere around the hero that draws pickups in.
class SMagnet : public BehaviourCore {
 public:
  Ref<SphereCollider> sphereCollider;

  float Radius() const { return sphereCollider->radius; }
  void SetRadius(float radius) { sphereCollider->radius = radius; }
};

}  // namespace quarnix
