#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace quarnix {

class BoxCollider;
class SpriteRenderer;

enum class WallType { Vertical, Horizontal };

/// One side of an arena, or of the fence around a boss fight.
class SWall : public Component {
 public:
  static constexpr float kThickness = 0.5f;

  WallType wallType = WallType::Vertical;
  Ref<BoxCollider> wallCollider;
  /// Repeated along the wall, at its own thickness.
  Ref<SpriteRenderer> wallImage;
  /// Children of the picture, which stand at its two ends.
  std::array<Ref<SceneObject>, 2> posts;

  void SetWallSize(Vec3 size);
  void SetWallCenter(Vec3 centre);
  void DisplayWallImage(bool visible);

  /// Puts up a wall whose look is part of the ground, at a place local to its parent.
  void StandUnseen(Vec3 size, Vec3 localPosition);
  /// Puts up a side of the boss fence, at a place in the world.
  void RaiseFence(Vec3 size, Vec3 position);
};

}  // namespace quarnix
