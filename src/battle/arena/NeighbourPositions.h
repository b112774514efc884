#pragma once

#include <array>

#include "data/config/BattleTypes.h"
#include "engine/math/Math.h"

namespace quarnix {

/// Directions and places around a point, for spawners, drops and skills.
class NeighbourPositions {
 public:
  /// One for each whole degree, from +z towards +x.
  static constexpr int kDirectionCount = 360;

  NeighbourPositions();

  /// An index outside the table gives the nearest direction.
  Vec3 GetPosition(int index, float range) const;
  /// An offset of that length in a random direction.
  Vec3 GetNeighbourPos(float range) const;
  /// Degrees: one of a few turns that are drawn once, none of them straight on or straight back.
  float PickRandomForwardAngle() const;
  /// Brings a place near the middle of a walled arena, along each axis that has walls.
  Vec3 ValidatePositionBySceneType(SceneType shape, Vec3 position) const;

 private:
  std::array<Vec3, kDirectionCount> directions_;
  std::array<float, 10> forwardAngles_;
};

}  // namespace quarnix
