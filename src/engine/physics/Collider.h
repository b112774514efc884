#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace quarnix {

class Body;
struct Shape;

/// The game names its layers, at most 32, and tells Physics which of them meet.
enum class Layer : std::uint8_t;

enum class Touch : std::uint8_t {
  /// Reports what enters, stays in and leaves it, to the components of both objects.
  Trigger,
  /// Spheres push each other apart and boxes are walls. Triggers notice both.
  Solid,
};

/// A shape that follows its object's place, heading and scale. Switching it off raises no leave event;
/// switching it on inside another raises an enter event.
class Collider : public Component {
 public:
  /// In the object's own space.
  Vec3 centre{0};
  /// False spares both sides the stay events, which matters for a trigger that holds a whole crowd.
  bool raisesStay = true;

  Layer GetLayer() const { return layer_; }
  bool IsTrigger() const { return touch_ == Touch::Trigger; }
  std::string_view GetTag() const { return Object().GetTag(); }
  bool HasTag(std::string_view tag) const { return GetTag() == tag; }
  virtual Shape WorldShape() const = 0;

 protected:
  Collider(Layer layer, Touch touch) : layer_(layer), touch_(touch) {}

 private:
  friend class ContactTracker;
  friend class Physics;

  void OnEnabled() final;
  void OnDisabled() final;

  Layer layer_;
  Touch touch_;
  bool hearsStay_ = true;
  /// New at every enabling and 0 while off, so that a pooled object never continues an old contact.
  std::uint32_t serial_ = 0;
  int placeInLayer_ = 0;
  Ref<Body> body_;
};

class SphereCollider final : public Collider {
 public:
  SphereCollider(Layer layer, float radius, Touch touch = Touch::Trigger)
      : Collider(layer, touch), radius(radius) {}

  float radius;

 private:
  Shape WorldShape() const override;
};

class BoxCollider final : public Collider {
 public:
  BoxCollider(Layer layer, Vec3 size, Touch touch = Touch::Trigger) : Collider(layer, touch), size(size) {}

  Vec3 size;

 private:
  Shape WorldShape() const override;
};

/// Moves its object by a velocity, and lets a solid sphere on the same object be pushed and stopped by walls.
/// A solid sphere without a body stands firm.
class Body final : public Component {
 public:
  /// Cleared when the body is switched off.
  Vec3 velocity{0};
  /// Roughly the share of its speed that the body loses in a second.
  float drag = 0;
  /// Of two bodies that overlap, the lighter gives way more.
  float mass = 1;
  bool stopsAtWalls = true;

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;

  int place_ = 0;
  Vec3 lastMove_{0};
};

}  // namespace quarnix
