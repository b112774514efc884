#pragma once

#include <array>
#include <vector>

#include "core/BehaviourCore.h"

namespace quarnix {

class BoxCollider;
class SItemChest;

/// A random point on a random side of a rectangle in x and z.
Vec3 DrawPointOnEdge(const Rect& area);

/// Holds the breakable chests of the open arena. When the player walks out of it, it catches up and brings
/// every chest back.
class SItemChestArea : public BehaviourCore {
 public:
  std::vector<Ref<SItemChest>> chests;
  Ref<BoxCollider> areaBoundary;
  Callback<Vec3> OnPositionChange;

  void SetBoundarySize(float rangeX, float rangeZ);
  void SetBoundaryOffset(Vec3 offset);
  virtual void GeneratePositions() {}
  void ReactiveChests();

 protected:
  /// How far chests stand inside the boundary.
  static constexpr float kPadding = 1;

  /// Where the area goes when the player leaves it at that place.
  virtual Vec3 PlaceAround(Vec3 player) const { return player; }
  virtual void SetupChestPositions(SceneObject& /*chest*/) {}
  /// Puts a chest against one of the two sides across an axis.
  static void MoveToEitherSide(SceneObject& chest, int axis, float halfRange);

  /// From the middle to where chests stand.
  float halfRangeX_ = 0, halfRangeZ_ = 0;

 private:
  void OnFirstFrame() override;
  void OnTriggerLeave(Collider& other) override;
  void OnPlayerExit(Vec3 player);
};

/// For the strip that runs along x.
class SItemChestAreaHorizontal : public SItemChestArea {
  Vec3 PlaceAround(Vec3 player) const override { return {player.x, player.y, 0}; }
  void SetupChestPositions(SceneObject& chest) override { MoveToEitherSide(chest, 2, halfRangeZ_); }
};

/// For the strip that runs along z.
class SItemChestAreaVertical : public SItemChestArea {
  Vec3 PlaceAround(Vec3 player) const override { return {0, player.y, player.z}; }
  void SetupChestPositions(SceneObject& chest) override { MoveToEitherSide(chest, 0, halfRangeX_); }
};

/// For the square arena: every wave brings the chests back at the next of a round of places along the walls.
class SItemChestAreaSquare : public SItemChestArea {
 public:
  void GeneratePositions() override;

 private:
  void OnCreated() override;
  void SetupChestPositions(SceneObject& chest) override;
  Rect CalculateLimitedRange() const;

  std::array<Vec3, 15> chestPositions_{};
  size_t index_ = 0;
};

}  // namespace quarnix
