/*
 * Moves overlapping circles apart by repeated small corrections. Pairs are found once, after the
 * limits have been applied, and then corrected one after another in a few passes. Each pass ends
 * with the limits, so that a wall has the last word over the press of the crowd.
 */
#include "engine/physics/Crowd.h"

namespace quarnix {
namespace {

constexpr int kPasses = 4;
/// Pairs are found once for all passes, so near misses are kept too.
constexpr float kMargin = 1.1f;
// Compared with a squared distance.
constexpr float kSameSpot = 1e-10f;
constexpr float kGoldenAngle = 137.5f;

}  // namespace

void Crowd::Separate() {
  KeepWithinLimits();
  FindPairs();
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const Pair& pair : pairs_) {
      Vec2 &a = members[pair.a].centre, &b = members[pair.b].centre;
      const Vec2 offset = b - a;
      const float squared = glm::dot(offset, offset);
      if (squared >= pair.reach * pair.reach) continue;

      Vec2 push;
      if (squared > kSameSpot) {
        // Stretches the offset to the full reach: at a distance of 0.8 and a reach of 1 the push
        // is a quarter of the offset, 0.2 long.
        push = offset * (pair.reach / std::sqrt(squared) - 1);
      } else {
        // Things spawned on one spot fan out.
        const Vec3 direction = DirectionOf(kGoldenAngle * float(pair.b));
        push = Vec2(direction.x, direction.z) * (pair.reach / kPasses);
      }
      a -= push * pair.shareOfA;
      b += push * (1 - pair.shareOfA);
    }
    KeepWithinLimits();
  }
}

void Crowd::KeepWithinLimits() {
  for (Limit& limit : limits) {
    Vec2& centre = members[limit.member].centre;
    const float depth = limit.offset - glm::dot(centre, limit.normal);
    if (depth <= 0) continue;
    centre += limit.normal * depth;
    // Stays set even if later pushes move the member off the line, so a brief touch still counts
    // as a hit.
    limit.wasHit = true;
  }
}

void Crowd::FindPairs() {
  circles_.clear();
  for (const Member& member : members) circles_.push_back({member.centre, member.radius * kMargin});
  grid_.Build(circles_);

  pairs_.clear();
  grid_.ForEachPair([this](int first, int second) {
    const Member &a = members[first], &b = members[second];
    const Vec2 offset = b.centre - a.centre;
    const float reach = a.radius + b.radius, give = a.inverseMass + b.inverseMass;
    // One mask is enough, since Physics::LetMeet sets both. Two members that stand firm have no
    // give and are left out, which also keeps the division below valid.
    if (glm::dot(offset, offset) < reach * reach * (kMargin * kMargin) && (a.meets & b.layerBit) &&
        give > 0) {
      // With masses 1 and 3, the lighter takes 1 / (1 + 1/3) = 0.75 of the way.
      pairs_.push_back({first, second, reach, a.inverseMass / give});
    }
  });
}

}  // namespace quarnix
