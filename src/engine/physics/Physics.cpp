/*
 * Runs a step of the simulation: bodies move by their velocity, solid spheres are pushed apart and
 * out of walls, and overlaps that involve a trigger are then collected for the contact tracker.
 * Solids are settled on the ground plane by Crowd, which leaves heights alone. Shapes and grids
 * are built on first use and kept for the rest of the step, and settled sphere centres are written
 * back into them for the trigger search.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Application.h"

namespace quarnix {
namespace {

/// Below this many searchers, trying everything is quicker than building a grid.
constexpr size_t kFewestForGrid = 4;
/// More than a crowd can push one of its members in a step.
constexpr float kWallMargin = 1.5f;

std::uint32_t BitOf(Layer layer) { return 1u << int(layer); }

/// Removes in constant time by moving the last element into the gap.
template <class T>
void RemoveAt(std::vector<T*>& list, T& element, int T::*place) {
  // Removing place 1 of 5 moves the element from place 4 there. The last element itself is written
  // onto its own place and then popped.
  list[element.*place] = list.back();
  list.back()->*place = element.*place;
  list.pop_back();
}

}  // namespace

Physics& GetPhysics() { return App().GetPhysics(); }

void Physics::LetMeet(Layer layer, std::initializer_list<Layer> others) {
  for (const Layer other : others) {
    // Set on both sides, because Step and Crowd look at only one of the two masks.
    layers_[int(layer)].meets |= BitOf(other);
    layers_[int(other)].meets |= BitOf(layer);
  }
}

// Fills `found` with the nearest first, by the distance between centres, and drops what does not
// fit. Shapes are computed afresh, since objects may have moved since the last step. Equal
// distances are ordered by place in the layer.
int Physics::OverlapSphere(Vec3 centre, float radius, Layer layer, std::span<Collider*> found) {
  const Shape sphere = Shape::Sphere(centre, radius);
  const auto& colliders = layers_[int(layer)].colliders;
  hits_.clear();
  for (int i = 0; i < int(colliders.size()); ++i) {
    const Shape shape = colliders[i]->WorldShape();
    const Vec3 offset = shape.centre - centre;
    if (Overlap(sphere, shape)) hits_.emplace_back(glm::dot(offset, offset), i);
  }
  const int count = int(std::min(hits_.size(), found.size()));
  std::partial_sort(hits_.begin(), hits_.begin() + count, hits_.end());
  for (int i = 0; i < count; ++i) found[i] = colliders[hits_[i].second];
  return count;
}

void Physics::Add(Collider& collider) {
  LayerMembers& layer = layers_[int(collider.layer_)];
  collider.serial_ = ++lastSerial_;
  collider.placeInLayer_ = int(layer.colliders.size());
  layer.colliders.push_back(&collider);
  layer.triggerCount += collider.IsTrigger();
}

void Physics::Remove(Collider& collider) {
  LayerMembers& layer = layers_[int(collider.layer_)];
  RemoveAt(layer.colliders, collider, &Collider::placeInLayer_);
  layer.triggerCount -= collider.IsTrigger();
  // Must come before the serial is cleared, since the tracker notes the serial.
  contacts_.Forget(collider);
  collider.serial_ = 0;
}

void Physics::Add(Body& body) {
  body.place_ = int(bodies_.size());
  bodies_.push_back(&body);
}

void Physics::Remove(Body& body) { RemoveAt(bodies_, body, &Body::place_); }

void Physics::Step(float seconds) {
  // Objects may have moved, and colliders come and gone, since these were built.
  for (LayerMembers& layer : layers_) layer.hasShapes = layer.hasGrid = false;
  MoveBodies(seconds);
  SeparateSolids();

  for (int i = 0; i < kLayerCount; ++i) {
    LayerMembers& a = layers_[i];
    if (a.colliders.empty()) continue;
    // Starting at i takes each pair of layers once, and a layer with itself. Pairs without a
    // trigger are skipped, since solids have been dealt with above.
    for (int j = i; j < kLayerCount; ++j) {
      LayerMembers& b = layers_[j];
      if (!(a.meets >> j & 1) || b.colliders.empty() || a.triggerCount + b.triggerCount == 0) continue;
      // The smaller layer searches, so there are fewer queries, and a grid is built only over the
      // larger.
      a.colliders.size() <= b.colliders.size() ? FindTriggerContacts(a, b) : FindTriggerContacts(b, a);
    }
  }
  // Comes last because handlers may switch colliders on or off, which changes the lists walked
  // above.
  contacts_.RaiseEvents();
}

void Physics::MoveBodies(float seconds) {
  for (Body* body : bodies_) {
    // Dividing can slow a body but never turn it round, however long the step: drag 10 over 0.02
    // seconds takes a speed of 6 to 5.
    if (body->drag > 0) body->velocity /= 1 + body->drag * seconds;
    // Kept for AddLimits, which works out from it where the body stood before the move.
    body->lastMove_ = body->velocity * seconds;
    body->Object().Translate(body->lastMove_);
  }
}

void Physics::SeparateSolids() {
  GatherSolids();
  // Limits need the gathered spheres, and Separate needs the limits, so this order is fixed.
  for (const Solid& wall : walls_) AddLimits(wall);
  crowd_.Separate();

  for (size_t i = 0; i < spheres_.size(); ++i) {
    const Crowd::Member& member = crowd_.members[i];
    if (member.inverseMass == 0) continue;
    Vec3& centre = spheres_[i].shape->centre;
    const Vec3 settled(member.centre.x, centre.y, member.centre.y);
    spheres_[i].collider->Object().Translate(settled - centre);
    // Updates the layer's kept shape too, or triggers would be tested against the place before the
    // push.
    centre = settled;
  }
  for (size_t i = 0; i < crowd_.limits.size(); ++i) {
    const Crowd::Limit& limit = crowd_.limits[i];
    if (!limit.wasHit) continue;
    Collider& sphere = *spheres_[limit.member].collider;
    const Vec3 normal(limit.normal.x, 0, limit.normal.y);
    // Limits are made only for spheres with a body, so there is one here.
    Vec3& velocity = sphere.body_->velocity;
    // Takes away only the part that runs into the wall, so the body slides along it: (3, 0, -4)
    // against the normal (0, 0, 1) becomes (3, 0, 0). A body already moving away keeps its
    // velocity.
    velocity -= normal * std::min(glm::dot(velocity, normal), 0.0f);
    contacts_.Touching(sphere, *wallOfLimit_[i]);
  }
}

void Physics::GatherSolids() {
  spheres_.clear();
  walls_.clear();
  wallOfLimit_.clear();
  crowd_.members.clear();
  crowd_.limits.clear();
  for (LayerMembers& layer : layers_) {
    if (layer.triggerCount == int(layer.colliders.size())) continue;
    // Solids point into this list, which is not rebuilt before the next step.
    const std::span<Shape> shapes = ShapesOf(layer);
    for (size_t i = 0; i < shapes.size(); ++i) {
      Collider& collider = *layer.colliders[i];
      if (collider.IsTrigger()) continue;
      (shapes[i].isBox ? walls_ : spheres_).push_back({&collider, &shapes[i]});
      // Only spheres become members, so that spheres_[i] and crowd_.members[i] stay the same
      // thing.
      if (shapes[i].isBox) continue;
      const Body* body = collider.body_.Get();
      crowd_.members.push_back({OnGround(shapes[i].centre), shapes[i].radius, body ? 1 / body->mass : 0,
                                BitOf(collider.layer_), layer.meets});
    }
  }
}

void Physics::AddLimits(const Solid& wall) {
  const Shape& box = *wall.shape;
  const std::uint32_t wallBit = BitOf(wall.collider->layer_);
  for (int i = 0; i < int(spheres_.size()); ++i) {
    const Crowd::Member& member = crowd_.members[i];
    if (member.inverseMass == 0 || !(member.meets & wallBit)) continue;
    // The box is grown by the sphere's radius, so that the sphere can be treated as a point.
    const Vec2 reach = OnGround(box.halfSize) + member.radius;
    const Vec2 now = box.ToOwnAxes(member.centre - OnGround(box.centre));
    const Vec2 gap = glm::abs(now) - reach;
    if (std::max(gap.x, gap.y) > kWallMargin) continue;
    const Body& body = *spheres_[i].collider->body_;
    if (!body.stopsAtWalls) continue;

    // A body stays on the side that it came from, however hard it is driven or pressed.
    const Vec2 before = now - box.ToOwnAxes(OnGround(body.lastMove_));
    // The axis on which the body was further outside picks the face. With a reach of (2, 1) and a
    // start at (-2.5, 0.5) the values are 0.5 and -0.5, so x is chosen and the normal points to
    // the box's left.
    const int axis = std::abs(before.x) - reach.x > std::abs(before.y) - reach.y ? 0 : 1;
    // Past the end of that face, the wall does not hold the body.
    if (gap[1 - axis] > 0) continue;
    const Vec2 normal = (axis == 0 ? box.Right() : box.forward) * std::copysign(1.0f, before[axis]);
    // The least value that the centre may have along the normal. For a wall at x = 4 with a reach
    // of 1 and a normal towards -x it is -4 + 1 = -3, which keeps x at 3 or less.
    crowd_.limits.push_back({i, normal, glm::dot(OnGround(box.centre), normal) + reach[axis]});
    wallOfLimit_.push_back(wall.collider);
  }
}

void Physics::FindTriggerContacts(LayerMembers& few, LayerMembers& many) {
  const std::span<const Shape> searchers = ShapesOf(few), candidates = ShapesOf(many);
  for (int i = 0; i < int(searchers.size()); ++i) {
    Collider& searcher = *few.colliders[i];
    const auto test = [&](int j) {
      // Within one layer, only later places are tried, so a pair is reported once and nothing
      // meets itself. The exact test is needed because the grid also offers circles that do not
      // touch.
      if ((&few == &many && j <= i) || !Overlap(searchers[i], candidates[j])) return;
      Collider& other = *many.colliders[j];
      if (searcher.IsTrigger() || other.IsTrigger()) contacts_.Touching(searcher, other);
    };
    if (searchers.size() < kFewestForGrid) {
      for (int j = 0; j < int(candidates.size()); ++j) test(j);
    } else {
      GridOf(many).ForEachNear(searchers[i].Footprint(), test);
    }
  }
}

std::span<Shape> Physics::ShapesOf(LayerMembers& layer) {
  // The flag is set as it is read, so only the first request in a step builds the list.
  if (!std::exchange(layer.hasShapes, true)) {
    layer.shapes.clear();
    for (const Collider* collider : layer.colliders) layer.shapes.push_back(collider->WorldShape());
  }
  return layer.shapes;
}

const Grid& Physics::GridOf(LayerMembers& layer) {
  if (!std::exchange(layer.hasGrid, true)) {
    circles_.clear();
    for (const Shape& shape : ShapesOf(layer)) circles_.push_back({OnGround(shape.centre), shape.radius});
    layer.grid.Build(circles_);
  }
  return layer.grid;
}

}  // namespace quarnix
