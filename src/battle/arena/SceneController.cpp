/*
 * Creates the ground for a shape, fits it to the camera's view, gives it its art and then
 * publishes it through the game instance.
 */
#include "battle/arena/SceneController.h"

#include "battle/arena/SNewGround.h"
#include "battle/arena/ThemeController.h"
#include "core/SGameInstance.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

/// How much of the view's width and height a walled arena adds on each side.
constexpr Vec2 kAdditionalSpace{0.5f, 0.1f};

}  // namespace

void SceneController::SetupScene(SceneType shape) const {
  const Ref<SNewGround> ground = SetupGroundObject(shape);
  SetGroundBoundary(*ground);
  GameInstance().ground = ground;
}

Ref<SNewGround> SceneController::SetupGroundObject(SceneType shape) const {
  return Instantiate(grounds.at(ToIndex(shape)), {.position = Vec3(0)});
}

void SceneController::SetGroundBoundary(SNewGround& ground) {
  const Ref<FollowCamera> camera = GameInstance().mainCam.As<FollowCamera>();
  // The camera is snapped first because the walled grounds centre the confiner's box on its
  // position. SetupGround sets the half sizes that SetupSpawnPosition draws from, so those two
  // cannot be swapped.
  camera->Snap();
  ground.SetupCameraCoffiner(*camera->confiner);
  ground.SetupGround(camera->CalculateOrthoCameraSize(), kAdditionalSpace);
  ground.SetupSpawnPosition();
  ground.SetBackground(GameInstance().themeController->GetGroundSpriteOfSelectingChapter());
}

}  // namespace quarnix
