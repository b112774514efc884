/*
 * Makes one size drive a wall's collider, its picture and the two posts at its ends. A wall goes
 * up either unseen at a local place or as a visible fence at a world place; both ways resize it
 * and switch it on.
 */
#include "battle/arena/SWall.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

namespace quarnix {

void SWall::SetWallSize(Vec3 size) {
  wallCollider->size = size;
  const Vec2 wallImageSize = wallImage->picture.Size() / kPixelsPerUnit;
  wallImage->size =
      wallType == WallType::Horizontal ? Vec2(size.x, wallImageSize.y) : Vec2(wallImageSize.x, size.z);
  // A wall 30 long has its posts at -15 and 15; the type, not the size, tells which axis is the
  // long one.
  const Vec3 end = wallType == WallType::Horizontal ? Vec3(size.x / 2, 0, 0) : Vec3(0, 0, size.z / 2);
  posts[0]->SetLocalPosition(-end);
  posts[1]->SetLocalPosition(end);
}

void SWall::SetWallCenter(Vec3 centre) { wallCollider->centre = centre; }

void SWall::DisplayWallImage(bool visible) { wallImage->Object().SetActive(visible); }

void SWall::StandUnseen(Vec3 size, Vec3 localPosition) {
  SetWallSize(size);
  DisplayWallImage(false);
  Object().SetLocalPosition(localPosition);
  Object().SetActive(true);
}

void SWall::RaiseFence(Vec3 size, Vec3 position) {
  SetWallSize(size);
  DisplayWallImage(true);
  Object().SetPosition(position);
  Object().SetActive(true);
}

}  // namespace quarnix
