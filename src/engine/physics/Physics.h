#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Crowd.h"
#include "engine/physics/Grid.h"
#include "engine/physics/Shape.h"

namespace quarnix {

/// Moves bodies, keeps solid things apart and reports trigger contacts, between layers that meet.
class Physics {
 public:
  /// No layers meet until they are named here. A layer may meet itself.
  void LetMeet(Layer layer, std::initializer_list<Layer> others);

  /// Fills `found` with the colliders of a layer that touch a sphere, nearest first, and returns how many.
  int OverlapSphere(Vec3 centre, float radius, Layer layer, std::span<Collider*> found);

  void Step(float seconds);

 private:
  friend class Body;
  friend class Collider;
  static constexpr int kLayerCount = 32;

  struct LayerMembers {
    std::uint32_t meets = 0;
    int triggerCount = 0;
    std::vector<Collider*> colliders;
    /// Where the colliders are in this step. Both are made only when the step needs them.
    std::vector<Shape> shapes;
    Grid grid;
    bool hasShapes = false, hasGrid = false;
  };
  struct Solid {
    Collider* collider;
    Shape* shape;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Body& body);
  void Remove(Body& body);

  void MoveBodies(float seconds);
  void SeparateSolids();
  void GatherSolids();
  void AddLimits(const Solid& wall);
  void FindTriggerContacts(LayerMembers& few, LayerMembers& many);
  std::span<Shape> ShapesOf(LayerMembers& layer);
  const Grid& GridOf(LayerMembers& layer);

  std::array<LayerMembers, kLayerCount> layers_;
  std::vector<Body*> bodies_;
  std::uint32_t lastSerial_ = 0;
  Crowd crowd_;
  ContactTracker contacts_;

  // Kept only for their memory.
  std::vector<Solid> spheres_, walls_;
  std::vector<Collider*> wallOfLimit_;
  std::vector<Grid::Circle> circles_;
  std::vector<std::pair<float, int>> hits_;
};

/// The physics of the running application.
Physics& GetPhysics();

}  // namespace quarnix
