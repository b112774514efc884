#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Grid.h"

namespace quarnix {

/// Pushes overlapping circles apart, within their limits.
class Crowd {
 public:
  struct Member {
    Vec2 centre;
    float radius;
    /// 0 stands firm.
    float inverseMass;
    /// Two members push each other when the one's layer bit is in the other's mask.
    std::uint32_t layerBit, meets;
  };

  /// Keeps a member's centre on the side of a line that `normal` points to.
  struct Limit {
    int member;
    Vec2 normal;
    float offset;
    bool wasHit = false;
  };

  std::vector<Member> members;
  std::vector<Limit> limits;

  void Separate();

 private:
  struct Pair {
    int a, b;
    float reach;
    /// The share of the overlap by which `a` gives way.
    float shareOfA;
  };

  void FindPairs();
  void KeepWithinLimits();

  Grid grid_;
  std::vector<Grid::Circle> circles_;
  std::vector<Pair> pairs_;
};

}  // namespace quarnix
