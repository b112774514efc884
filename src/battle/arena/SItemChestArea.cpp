/*
 * Moves the chest area after the player: crossing its boundary shifts the area, switches the
 * chests back on at new places and then reports where the area stands. The base class runs that
 * sequence, while its subclasses decide where the area goes and where a chest is put. The square
 * variant repeats the chest part on each wave and needs its places drawn beforehand.
 */
#include "battle/arena/SItemChestArea.h"

#include "battle/alien/SAlien.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/Tag.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr float kBoundaryHeight = 2;

}  // namespace

// The side is drawn first, with no regard to its length, so short sides get their points closer
// together than long ones.
Vec3 DrawPointOnEdge(const Rect& area) {
  enum Side { kRight, kLeft, kBottom, kTop, kSideCount };
  Random& random = RulesRandom();
  const int side = random.Range(0, kSideCount);
  if (side == kRight || side == kLeft) {
    return {side == kRight ? area.max.x : area.min.x, 0, random.Range(area.min.y, area.max.y)};
  }
  return {random.Range(area.min.x, area.max.x), 0, side == kTop ? area.max.y : area.min.y};
}

void SItemChestArea::SetBoundarySize(float rangeX, float rangeZ) {
  areaBoundary->size = {rangeX, kBoundaryHeight, rangeZ};
  // The collider takes full lengths but chests use half ones: a range of 20 gives 20 / 2 - 1 = 9.
  halfRangeX_ = rangeX / 2 - kPadding;
  halfRangeZ_ = rangeZ / 2 - kPadding;
}

void SItemChestArea::SetBoundaryOffset(Vec3 offset) { areaBoundary->centre += offset; }

void SItemChestArea::ReactiveChests() {
  for (const Ref<SItemChest>& chest : chests) {
    // One that still stands arrives at its new place just as a broken one does.
    chest->Object().SetActive(false);
    chest->Object().SetActive(true);
    SetupChestPositions(chest->Object());
  }
}

void SItemChestArea::MoveToEitherSide(SceneObject& chest, int axis, float halfRange) {
  Vec3 chestPosition = chest.Position();
  // The half range serves as a world coordinate, which holds because both strips keep the area at
  // 0 across this axis.
  chestPosition[axis] = RulesRandom().Chance(0.5f) ? halfRange : -halfRange;
  chest.SetPosition(chestPosition);
}

void SItemChestArea::OnFirstFrame() {
  for (const Ref<SItemChest>& chest : chests) GameInstance().AddAlien(*chest);
}

void SItemChestArea::OnTriggerLeave(Collider& other) {
  if (Tag::ComparePlayerTag(other)) OnPlayerExit(other.Position());
}

void SItemChestArea::OnPlayerExit(Vec3 player) {
  Object().SetPosition(PlaceAround(player));
  ReactiveChests();
  OnPositionChange(Position());
}

void SItemChestAreaSquare::OnCreated() { Events().OnWaveChange.Add(this, &SItemChestArea::ReactiveChests); }

Rect SItemChestAreaSquare::CalculateLimitedRange() const {
  const Vec3 centre = areaBoundary->centre, size = areaBoundary->size;
  return Rect::Around({centre.x, centre.z}, Vec2(size.x, size.z) - 2 * kPadding);
}

void SItemChestAreaSquare::GeneratePositions() {
  const Rect range = CalculateLimitedRange();
  for (Vec3& position : chestPositions_) position = DrawPointOnEdge(range);
}

void SItemChestAreaSquare::SetupChestPositions(SceneObject& chest) {
  chest.SetPosition(chestPositions_[index_]);
  // The index carries on between waves: four chests take places 0 to 3, then 4 to 7, and place 14
  // is followed by 0.
  index_ = (index_ + 1) % chestPositions_.size();
}

}  // namespace quarnix
