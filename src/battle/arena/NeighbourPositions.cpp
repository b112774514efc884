/*
 * Prepares a table of directions and a few turning angles on construction, then answers requests
 * for places from them. Random answers come from the rules' shared generator, so the number and
 * order of calls affect later draws.
 */
#include "battle/arena/NeighbourPositions.h"

#include "engine/math/Random.h"

namespace quarnix {
namespace {

constexpr int kWidestTurn = 339, kStraightBack = 180, kNearlyBack = 190;
constexpr float kDistanceFromMiddle = 2.5f;

}  // namespace

NeighbourPositions::NeighbourPositions() {
  for (size_t degrees = 0; degrees < directions_.size(); ++degrees) {
    directions_[degrees] = DirectionOf(float(degrees));
  }
  for (float& angle : forwardAngles_) {
    // The draw starts at 1, so straight on cannot occur, and 180 is turned into 190.
    const int drawn = RulesRandom().Range(1, kWidestTurn + 1);
    angle = float(drawn == kStraightBack ? kNearlyBack : drawn);
  }
}

Vec3 NeighbourPositions::GetPosition(int index, float range) const {
  return directions_[size_t(std::clamp(index, 0, kDirectionCount - 1))] * range;
}

Vec3 NeighbourPositions::GetNeighbourPos(float range) const {
  return RulesRandom().Pick(directions_) * range;
}

float NeighbourPositions::PickRandomForwardAngle() const { return RulesRandom().Pick(forwardAngles_); }

Vec3 NeighbourPositions::ValidatePositionBySceneType(SceneType shape, Vec3 position) const {
  // Drawn before the shape is known, so an unlimited arena uses up a draw too.
  const Vec3 offset = GetNeighbourPos(kDistanceFromMiddle);
  switch (shape) {
    case SceneType::WidthLimited:
      // Position (30, 0, 12) becomes (0, 0, 12) plus an offset of length 2.5.
      return Vec3(0, position.y, position.z) + offset;
    case SceneType::HeightLimited:
      return Vec3(position.x, position.y, 0) + offset;
    case SceneType::SquareArea:
      return offset;
    case SceneType::Unlimited:
      break;
  }
  return position;
}

}  // namespace quarnix
