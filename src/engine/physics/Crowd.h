#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Grid.h"

namespace quarnix {

/// Pushes overlapping circles apart.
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

  std::vector<Member> members;

  void Separate();

 private:
  struct Pair {
    int a, b;
    float reach;
    /// The share of the overlap by which `a` gives way.
    float shareOfA;
  };

  void FindPairs();

  Grid grid_;
  std::vector<Grid::Circle> circles_;
  std::vector<Pair> pairs_;
};

}  // namespace quarnix
