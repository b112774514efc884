/*
 * Runs the open arena: spawns on a circle, a four-sided boss fence and a sheet of tiles that
 * follows the player. The boss events call virtual methods, so a walled arena answers the same
 * events in its own way. Opening the coin chest is recorded in the game state data from here.
 */
#include "battle/arena/SNewGround.h"

#include "battle/alien/SNewBoss.h"
#include "battle/arena/GroundRenderers.h"
#include "battle/arena/SWall.h"
#include "battle/drops/Items.h"
#include "battle/feedback/ObjectIndicatorController.h"
#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameStateData.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

constexpr int kSpawnDirections = 720;
constexpr float kFenceSide = 30;

}  // namespace

void SNewGround::OnCreated() {
  Events().OnBossSpawned.Add(this, &SNewGround::SetupBossWalls);
  Events().OnBossDie.Add(this, &SNewGround::HideBossWalls);
  coinChest->OnThisChestOpened = {this,
                                  [] { DataController().GetGameStateData()->isCoinChestCollected = true; }};
}

void SNewGround::SetActiveCoinChest(bool active) { coinChest->Object().SetActive(active); }

void SNewGround::AssignIndicator() {
  GetObjectIndicatorController().AssignIndicator(coinChest->Object(), coinChest->indicatorType);
}

void SNewGround::SetupCameraCoffiner(BoxConfiner& confiner) { confiner.SetEnabled(false); }

void SNewGround::SetBackground(const GroundArt& art) {
  for (const Ref<GroundSprite>& sprite : groundSprites) sprite->picture = art.tile;
  dressing->art = art;
}

Vec3 SNewGround::GetAlienSpawnPosition(Vec3 origin, float range) const {
  // Directions come in half-degree steps: a draw of 90 gives 90 * 360 / 720 = 45 degrees.
  return origin +
         DirectionOf(float(RulesRandom().Range(0, kSpawnDirections)) * 360 / kSpawnDirections) * range;
}

void SNewGround::SetupBossWalls() {
  // The fence is a square of 30 around the player's present place: from x 10 and z 4, its sides
  // stand at x -5 and 25 and at z -11 and 19.
  const Vec3 centre = GameInstance().player->Position() + Vec3(0, kFenceHeight, 0);
  const Vec3 alongX(kFenceSide, 0.5f, 1), alongZ(SWall::kThickness, 1, kFenceSide);
  const Vec3 up(0, 0, kFenceSide / 2), right(kFenceSide / 2, 0, 0);
  topWall->RaiseFence(alongX, centre + up);
  bottomWall->RaiseFence(alongX, centre - up);
  leftWall->RaiseFence(alongZ, centre - right);
  rightWall->RaiseFence(alongZ, centre + right);
}

void SNewGround::DisplayWalls(bool visible) {
  for (const Ref<SWall>& wall : {topWall, bottomWall, leftWall, rightWall}) wall->Object().SetActive(visible);
}

void SGroundController::OnFrame() {
  const Vec3 player = GameInstance().player->Position();
  // Truncation rounds towards zero: with tiles of 10, a player at 27 gives 20 and one at -27 gives
  // -20. Moving by whole tiles keeps the pattern from sliding along with the player.
  const Vec2 snapped = glm::trunc(Vec2(player.x, player.z) / tileSize) * tileSize;
  Object().SetLocalPosition({snapped.x, 0, snapped.y});
}

}  // namespace quarnix
