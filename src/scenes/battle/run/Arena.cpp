/*
 * Builds the battle's camera with its screen edges and visibility zones, and supplies the builders
 * for the grounds. MakeSceneController only stores those builders; a ground comes into being when
 * one of them is called with a scene. The grounds are built in layers: BuildBareGround makes the
 * object, its dressing and the coin chest, BuildWalledGround adds the camera bound, and BuildStrip
 * adds a row of tiles and a group for walls. Walls and zones start inactive, and several colliders
 * start with no size, so this code lays out the structure before the final measures are known.
 */
#include "scenes/battle/run/Arena.h"

#include "battle/alien/SAlien.h"
#include "battle/arena/GroundRenderers.h"
#include "battle/arena/SItemChestArea.h"
#include "battle/arena/SLimitedGround.h"
#include "battle/arena/SOrthoCameraFrustumCollider.h"
#include "battle/arena/SWall.h"
#include "battle/arena/SceneController.h"
#include "battle/arena/VisibleZones.h"
#include "battle/drops/Items.h"
#include "battle/player/SPlayer.h"
#include "battle/spawning/AlienSpawner.h"
#include "core/Layer.h"
#include "core/Tag.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/MainScene.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "scenes/battle/loot/Drops.h"

namespace quarnix {
namespace {

/// Beyond the furthest corner of the widest zoom, and beyond where aliens enter a strip.
constexpr float kVisibleRadius = 27;
/// How far the largest ordinary alien reaches sideways and upwards from its feet.
constexpr Vec2 kAlienReach{0.65f, 1.25f};

// The number of tiles in a strip, and along each side of the open ground, which therefore has 25
// tiles and spans 80 units each way.
constexpr int kTilesAcross = 5;
constexpr float kOpenTileSize = 16;
constexpr Color kShadeBeyondWalls = Color::Hex(0x0E0B26, 0.55f);

/// Closes in until an alien that spawns in a corner of this screen is still out of sight.
void FitToSpawnRange(Camera& camera) {
  // The size drops by this much per pass, so the result lies at most one step below the largest
  // zoom that fits.
  constexpr float kStep = 0.05f;
  const auto furthestCorner = [&camera] {
    const Vec2 reach = camera.CalculateOrthoCameraSize() / 2.0f + kAlienReach;
    // The camera looks down at an angle, so a height on the screen covers 1 / sin(tilt) times as
    // much ground. At a tilt of 30 degrees, a reach of 10 upwards counts as 20 on the ground.
    return std::hypot(reach.x, reach.y / std::sin(Radians(camera.tilt)));
  };
  while (furthestCorner() > AlienSpawner::kFirstSpawnRange) camera.orthographicSize -= kStep;
}

// The edge is a child of the camera and so moves with the view. Its box has no size yet;
// BuildFollowCamera hands it to the frustum collider component.
Ref<BoxCollider> AddScreenEdge(SceneObject& camera, std::string_view tag) {
  SceneObject& edge = camera.AddChild(std::string(tag));
  edge.SetTag(tag);
  return edge.Add<BoxCollider>(Layer::ScreenEdge, Vec3(0));
}

// The zone hangs under the player, not the camera, so it stays centred on the hero even where the
// confiner holds the camera back.
template <class Zone>
void AddVisibleZone(SPlayer& player, std::string name, Layer layer) {
  SceneObject& zone = player.Object().AddChild(std::move(name));
  zone.SetActive(false);
  // The sphere raises no events for lasting contact, so a Zone must do its work when something
  // enters or leaves.
  zone.Add<SphereCollider>(layer, kVisibleRadius)->raisesStay = false;
  zone.Add<Zone>();
  player.visibleZones.push_back(zone);
}

Ref<SWall> AddWall(SceneObject& parent, std::string_view tag) {
  SceneObject& object = parent.AddChild(std::string(tag));
  object.SetActive(false);
  object.SetTag(tag);
  // Only the up and down tags give a horizontal wall. Any other tag gives a vertical one, with the
  // fence picture to match.
  const bool runsAlongX = tag == Tag::UP_WALL || tag == Tag::DOWN_WALL;
  const auto wall = object.Add<SWall>();
  wall->wallType = runsAlongX ? WallType::Horizontal : WallType::Vertical;
  wall->wallCollider = object.Add<BoxCollider>(Layer::Wall, Vec3(1), Touch::Solid);
  wall->wallImage = object.AddChild("Fence").Add<SpriteRenderer>(
      runsAlongX ? "walls/fence_horizontal" : "walls/fence_vertical",
      SpriteStyle{.layer = SortingLayer::GroundMarks, .flat = true, .tiled = true});
  for (Ref<SceneObject>& post : wall->posts) {
    post = wall->wallImage->Object().AddChild("Post");
    // Posts and fence share a sorting layer, so the order of 1 is what puts the posts on top.
    post->Add<SpriteRenderer>(
            "walls/fence_post",
            SpriteStyle{.layer = SortingLayer::GroundMarks, .size = Vec2(1.3f), .flat = true})
        ->order = 1;
  }
  return wall;
}

/// The walls at the sides go under one parent, and those at the top and bottom under another.
void AddWalls(SNewGround& ground, SceneObject& sides, SceneObject& ends) {
  ground.leftWall = AddWall(sides, Tag::LEFT_WALL);
  ground.rightWall = AddWall(sides, Tag::RIGHT_WALL);
  ground.topWall = AddWall(ends, Tag::UP_WALL);
  ground.bottomWall = AddWall(ends, Tag::DOWN_WALL);
}

Ref<GroundSprite> AddTile(SNewGround& ground, SceneObject& parent) {
  // emplace_back returns the stored element, so the tile is created, registered with the ground
  // and returned in one go.
  return ground.groundSprites.emplace_back(parent.AddChild("Tile").Add<GroundSprite>());
}

/// The places are in x and z, and far enough from both the area's middle and its edge never to change in
/// sight.
template <class Area>
Ref<Area> AddChestArea(SNewGround& ground, const std::vector<Vec2>& places) {
  SceneObject& object = ground.Object().AddChild("ItemChestArea");
  const auto area = object.Add<Area>();
  // The boundary has no size here. BuildOpenGround sets it by hand, while the other grounds keep
  // the area in itemChestArea.
  area->areaBoundary = object.Add<BoxCollider>(Layer::ChestArea, Vec3(0));
  for (const Vec2 place : places) {
    const auto chest = area->chests.emplace_back(BuildItemChest(ground.GetScene()));
    // The parent comes first, because the position set next is relative to the area.
    chest->Object().SetParent(&object);
    chest->Object().SetLocalPosition({place.x, 0, place.y});
  }
  return area;
}

template <class Ground>
Ref<Ground> BuildBareGround(Scene& scene, Vec3 coinChestPlace) {
  SceneObject& object = scene.Create("Ground");
  const auto ground = object.Add<Ground>();
  ground->dressing = object.Add<GroundDressing>();
  ground->dressing->shade = kShadeBeyondWalls;
  ground->coinChest = BuildCoinChest(scene);
  ground->coinChest->Object().SetParent(&object);
  // This moves the chest on from where it stands under the ground, rather than setting an absolute
  // place.
  ground->coinChest->Object().Translate(coinChestPlace);
  return ground;
}

template <class Ground>
Ref<Ground> BuildWalledGround(Scene& scene, Vec3 coinChestPlace) {
  const auto ground = BuildBareGround<Ground>(scene, coinChestPlace);
  SceneObject& bound = ground->Object().AddChild("CameraBound");
  ground->cameraCoffinerBound = bound.Add<BoxCollider>(Layer::Wall, Vec3(0));
  // Only its measures count.
  ground->cameraCoffinerBound->SetEnabled(false);
  return ground;
}

template <class Ground>
Ref<Ground> BuildStrip(Scene& scene, Vec3 coinChestPlace) {
  const auto ground = BuildWalledGround<Ground>(scene, coinChestPlace);
  SceneObject& tiles = ground->Object().AddChild("Tiles");
  ground->groundController = tiles.Add<SGroundController>();
  // Unlike the tiles of the open ground, these get neither size nor position here.
  for (int i = 0; i < kTilesAcross; ++i) AddTile(*ground, tiles);
  // Holds the one pair of walls that runs along the strip: left and right where the width is
  // limited, top and bottom where the height is. The other pair goes directly under the ground.
  ground->wallGroup = ground->Object().AddChild("Walls");
  return ground;
}

Ref<SNewGround> BuildOpenGround(Scene& scene) {
  const auto ground = BuildBareGround<SNewGround>(scene, {22, 0, 36});
  SceneObject& tiles = ground->Object().AddChild("Tiles");
  tiles.Add<SGroundController>()->tileSize = Vec2(kOpenTileSize);
  for (int i = 0; i < kTilesAcross * kTilesAcross; ++i) {
    const auto tile = AddTile(*ground, tiles);
    // Counts along x first, then z. The whole-number halves centre the grid on zero: i = 0 is cell
    // (-2, -2) and lies at (-32, 0, -32), i = 12 lies in the middle, and i = 13 lies at (16, 0,
    // 0).
    const Vec3 cell(i % kTilesAcross - kTilesAcross / 2, 0, i / kTilesAcross - kTilesAcross / 2);
    tile->size = Vec2(kOpenTileSize);
    tile->Object().SetLocalPosition(cell * kOpenTileSize);
  }
  // The open ground gets its walls too, but AddWall leaves them inactive.
  AddWalls(*ground, ground->Object(), ground->Object());
  AddChestArea<SItemChestArea>(*ground, {{10, 3}, {-10, -4}, {-3, 15}, {4, -15}, {-13, 14}, {14, -13}})
      ->SetBoundarySize(50, 62);
  return ground;
}

Ref<SNewGround> BuildWidthLimitedGround(Scene& scene) {
  const auto ground = BuildStrip<SLimitedHorizontalGround>(scene, {-4, 0, 46});
  ground->groundSpriteWidthAddition = 2.5f;
  AddWalls(*ground, *ground->wallGroup, ground->Object());
  ground->itemChestArea =
      AddChestArea<SItemChestAreaVertical>(*ground, {{0, -20}, {0, -15}, {0, 15}, {0, 20}});
  return ground;
}

Ref<SNewGround> BuildHeightLimitedGround(Scene& scene) {
  const auto ground = BuildStrip<SLimitedVerticalGround>(scene, {46, 0, 4});
  ground->spriteSizeExtension = 2.5f;
  // The strip is just one view deep. This lets the camera follow a hero at the wall out from under the clock.
  ground->cameraCoffinerBound->Object().SetLocalScale({1, 1, 1.7f});
  AddWalls(*ground, ground->Object(), *ground->wallGroup);
  ground->itemChestArea =
      AddChestArea<SItemChestAreaHorizontal>(*ground, {{-26, 0}, {-12, 0}, {12, 0}, {26, 0}});
  return ground;
}

Ref<SNewGround> BuildSquareGround(Scene& scene) {
  const auto ground = BuildWalledGround<SLimitedGround>(scene, {-10, 0, 12});
  // A single tile covers this ground, so it needs no tile controller.
  AddTile(*ground, ground->Object())->apron = 24;
  ground->wallOffset = {0, 0, -SWall::kThickness};
  ground->confinerOffset = {4, 0, 24};
  AddWalls(*ground, ground->Object(), ground->Object());
  // The list settles only the number of chests: all five start at the area's origin.
  ground->itemChestArea = AddChestArea<SItemChestAreaSquare>(*ground, std::vector<Vec2>(5, Vec2(0)));
  return ground;
}

}  // namespace

void BuildFollowCamera(MainScene& main) {
  SceneObject& object = main.scene.Create("FollowCamera");
  const auto camera = object.Add<FollowCamera>();
  FitToSpawnRange(*camera);
  camera->target = main.game->player->Object();
  camera->confiner = object.Add<BoxConfiner>();
  main.game->mainCam = camera;

  const auto frustum = object.Add<SOrthoCameraFrustumCollider>();
  frustum->vCam = camera;
  frustum->top = AddScreenEdge(object, Tag::TOP_FRUSTUM_COLLIDER);
  frustum->bottom = AddScreenEdge(object, Tag::BOT_FRUSTUM_COLLIDER);
  frustum->left = AddScreenEdge(object, Tag::LEFT_FRUSTUM_COLLIDER);
  frustum->right = AddScreenEdge(object, Tag::RIGHT_FRUSTUM_COLLIDER);

  AddVisibleZone<SAlienVisibleZone>(*main.game->player, "AlienVisibleZone", Layer::AlienZone);
  AddVisibleZone<SExpVisibleZone>(*main.game->player, "ExpVisibleZone", Layer::ExpZone);
}

std::shared_ptr<SceneController> MakeSceneController() {
  auto controller = std::make_shared<SceneController>();
  // All the builders return Ref<SNewGround>, so they fit in one list whatever class of ground they
  // make.
  controller->grounds = {BuildOpenGround, BuildWidthLimitedGround, BuildHeightLimitedGround,
                         BuildSquareGround};
  return controller;
}

}  // namespace quarnix
