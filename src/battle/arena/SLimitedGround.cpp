/*
 * Builds the walled arenas from the camera's view: a square closed on four sides and two strips
 * closed on two. SetupGround works out the half sizes first, and the walls, camera box, chest area
 * and spawn points derive from them, so SetupSpawnPosition must come after it. In the strips, the
 * walls and camera box then follow the chest area through its callback, which fires when the
 * player leaves it, while boss fences are raised around the place where the player stands.
 */
#include "battle/arena/SLimitedGround.h"

#include "battle/arena/GroundRenderers.h"
#include "battle/arena/SItemChestArea.h"
#include "battle/arena/SWall.h"
#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace quarnix {
namespace {

constexpr float kThickness = SWall::kThickness, kWallHeight = 1;
constexpr float kConfinerHeight = 50, kConfinerLift = 4.09f;
/// The square is this many views wide and deep, before its additional share.
constexpr float kSquareViews = 1.5f;
/// The camera may look a little past the sides of the narrow strip: this many half widths in all.
constexpr float kNarrowStripView = 2.4f;
constexpr float kEndless = GroundDressing::kEndless;

}  // namespace

void SLimitedGround::SetupCameraCoffiner(BoxConfiner& confiner) {
  confiner.volume = cameraCoffinerBound;
  confiner.SetEnabled(true);
}

void SLimitedGround::SetupGround(Vec2 viewSize, Vec2 additionalShare) {
  // A view of 20 by 10 with shares of 0.5 and 0.1 gives halves of 1.5 * 20 * 1 = 30 and 1.5 * 10 *
  // 0.6 = 9, so the ground is 60 by 18.
  const Vec2 half = kSquareViews * viewSize * (0.5f + additionalShare);
  positionX_ = half.x;
  positionZ_ = half.y;
  groundSprites.front()->size = 2.0f * half;

  const float side = positionX_ + wallOffset.x, top = positionZ_ + wallOffset.z,
              bottom = kThickness - positionZ_;
  const Vec3 alongX(2 * positionX_, kWallHeight, kThickness), alongZ(kThickness, kWallHeight, 2 * positionZ_);
  leftWall->StandUnseen(alongZ, {-side, kWallHeight / 2, 0});
  rightWall->StandUnseen(alongZ, {side, kWallHeight / 2, 0});
  topWall->StandUnseen(alongX, {0, kWallHeight / 2, top});
  bottomWall->StandUnseen(alongX, {0, kWallHeight / 2, bottom});
  // Wall positions are their middles, so half a thickness comes off on each side to end the field
  // at the inner faces.
  dressing->field = {Vec2(-side, bottom) + kThickness / 2, Vec2(side, top) - kThickness / 2};

  Confine(2 * positionX_ + confinerOffset.x, AlongTilt(kSquareViews / 2 * viewSize.y) + confinerOffset.z);

  // The extra depth lies wholly at the top: with a half depth of 9 and an offset of 2, the box is
  // 20 deep and its centre moves up by 1. Chest places are drawn from this box, so both calls come
  // before GeneratePositions, and the chests are placed last.
  itemChestArea->SetBoundarySize(2 * positionX_, 2 * positionZ_ + wallOffset.z);
  itemChestArea->SetBoundaryOffset({0, 0, wallOffset.z / 2});
  itemChestArea->GeneratePositions();
  itemChestArea->ReactiveChests();
}

void SLimitedGround::SetupSpawnPosition() {
  // The virtual draw lets each arena fill the list by its own rule; later spawns pick from these
  // points and draw no new ones.
  for (Vec3& point : spawnPositions_) point = DrawSpawnPoint();
}

Vec3 SLimitedGround::GetAlienSpawnPosition(Vec3, float) const { return RulesRandom().Pick(spawnPositions_); }

Vec3 SLimitedGround::DrawSpawnPoint() const {
  const Vec2 corner = Vec2(positionX_, positionZ_) - kSpawnInset;
  return DrawPointOnEdge({-corner, corner + Vec2(0, wallOffset.z)});
}

void SLimitedGround::Confine(float width, float depth) {
  cameraCoffinerBound->size = {width, kConfinerHeight, depth};
  // Uses the camera's present z, so the camera must have been snapped to its place beforehand.
  cameraCoffinerBound->centre =
      cameraCoffinerBound->Object().ToLocal({0, kConfinerLift, GameInstance().mainCam->Position().z});
}

float SLimitedGround::AlongTilt(float length) {
  // A length of 10 at a tilt of 30 degrees gives 5; the absolute value keeps the box's depth
  // positive when the tilt is negative.
  return std::abs(length * std::sin(Radians(GameInstance().mainCam->tilt)));
}

void SStripGround::LayOutTiles(float tileSize, Vec3 axis) {
  // The count is halved in whole numbers: three tiles of 20 stand at 20, 0 and -20 along the axis,
  // while four stand at 40, 20, 0 and -20, one more on the far side.
  float place = float(groundSprites.size() / 2) * tileSize;
  for (const Ref<GroundSprite>& sprite : groundSprites) {
    sprite->size = Vec2(tileSize);
    sprite->Object().SetLocalPosition(axis * place);
    place -= tileSize;
  }
  groundController->tileSize = Vec2(tileSize);
}

void SStripGround::SetupItemChest(float width, float depth) {
  itemChestArea->SetBoundarySize(width, depth);
  itemChestArea->ReactiveChests();
  itemChestArea->OnPositionChange = {this, &SStripGround::OnChestAreaMoved};
}

float SStripGround::DrawSpawnDistance() {
  return RulesRandom().Range(0, 2) == 0 ? kSpawnDistance : -kSpawnDistance;
}

void SLimitedHorizontalGround::SetupGround(Vec2 viewSize, Vec2 additionalShare) {
  positionX_ = viewSize.x * (0.5f + additionalShare.x);
  LayOutTiles(2 * positionX_ * groundSpriteWidthAddition, {0, 0, 1});

  const Vec3 size(kThickness, kWallHeight, kWallLength);
  leftWall->StandUnseen(size, {-positionX_, kWallHeight / 2, 0});
  rightWall->StandUnseen(size, {positionX_, kWallHeight / 2, 0});
  dressing->field = Rect::Around(Vec2(0), {2 * positionX_ - kThickness, kEndless});

  Confine(kNarrowStripView * positionX_, kConfinerLength);
  SetupItemChest(2 * positionX_, kChestAreaLength * positionX_);
}

// Stored points are relative along the strip but absolute across it, so the origin's x is left
// out: a point at (5, 0, 20) and an origin at (3, 0, 100) give (5, 0, 120).
Vec3 SLimitedHorizontalGround::GetAlienSpawnPosition(Vec3 origin, float range) const {
  return SLimitedGround::GetAlienSpawnPosition(origin, range) + Vec3(0, origin.y, origin.z);
}

Vec3 SLimitedHorizontalGround::DrawSpawnPoint() const {
  return {RulesRandom().Range(kSpawnInset - positionX_, positionX_ - kSpawnInset), 0, DrawSpawnDistance()};
}

// The side walls already close the strip, so two fences are enough: a player at z 100 gets them at
// 130 and 70.
void SLimitedHorizontalGround::SetupBossWalls() {
  const float z = GameInstance().player->Position().z;
  const Vec3 size(2 * positionX_, 0.5f, 1);
  topWall->RaiseFence(size, {0, kFenceHeight, z + kFenceDistance});
  bottomWall->RaiseFence(size, {0, kFenceHeight, z - kFenceDistance});
}

// The side walls stay up, since they bound the strip outside boss fights too.
void SLimitedHorizontalGround::HideBossWalls() {
  topWall->Object().SetActive(false);
  bottomWall->Object().SetActive(false);
}

void SLimitedHorizontalGround::OnChestAreaMoved(Vec3 position) {
  const Vec3 onStrip(0, position.y, position.z);
  wallGroup->SetLocalPosition(onStrip);
  cameraCoffinerBound->centre = cameraCoffinerBound->Object().ToLocal(onStrip);
  Log("reposition walls");
}

void SLimitedVerticalGround::SetupGround(Vec2 viewSize, Vec2 additionalShare) {
  positionZ_ = viewSize.y * (0.5f + additionalShare.y);
  LayOutTiles(2 * positionZ_ * spriteSizeExtension, {-1, 0, 0});

  const Vec3 size(kWallLength, kWallHeight, kThickness);
  topWall->StandUnseen(size, {0, 0, positionZ_});
  bottomWall->StandUnseen(size, {0, 0, -positionZ_});
  dressing->field = Rect::Around(Vec2(0), {kEndless, 2 * positionZ_ - kThickness});

  Confine(kConfinerLength, AlongTilt(viewSize.y));
  SetupItemChest(kChestAreaLength * positionZ_, 2 * positionZ_);
}

Vec3 SLimitedVerticalGround::GetAlienSpawnPosition(Vec3 origin, float range) const {
  return SLimitedGround::GetAlienSpawnPosition(origin, range) + Vec3(origin.x, origin.y, 0);
}

Vec3 SLimitedVerticalGround::DrawSpawnPoint() const {
  return {DrawSpawnDistance(), 0, RulesRandom().Range(kSpawnInset - positionZ_, positionZ_ - kSpawnInset)};
}

void SLimitedVerticalGround::SetupBossWalls() {
  const float x = GameInstance().player->Position().x;
  const Vec3 size(1, 0.5f, 2 * positionZ_);
  leftWall->RaiseFence(size, {x - kFenceDistance, kFenceHeight, 0});
  rightWall->RaiseFence(size, {x + kFenceDistance, kFenceHeight, 0});
}

void SLimitedVerticalGround::HideBossWalls() {
  leftWall->Object().SetActive(false);
  rightWall->Object().SetActive(false);
}

void SLimitedVerticalGround::OnChestAreaMoved(Vec3 position) {
  wallGroup->SetLocalPosition({position.x, position.y, 0});
  // Changes x alone, so the box keeps the height and z that Confine gave it.
  cameraCoffinerBound->centre.x = cameraCoffinerBound->Object().ToLocal(position).x;
}

}  // namespace quarnix
