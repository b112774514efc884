/*
 * Leads the player to chests outside the view. The controller maps each object's address to one
 * indicator, made on assignment and destroyed on removal. In between, each indicator places itself
 * after the frame from the camera, the player and its object.
 */
#include "battle/feedback/ObjectIndicatorController.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"

namespace quarnix {
namespace {

/// A chest that is further off is pointed at as if it lay this far away.
constexpr float kFurthestPointer = 20;

/// Where indicators may stand, clear of the bars at the top of the screen.
Rect IndicatorBounds(Vec2 screen) {
  // On a screen of 1080 by 1920, the margins are 108 by 480 and 108 by 160, so indicators stand
  // between (108, 480) and (972, 1760).
  const Vec2 topLeft = glm::floor(screen / Vec2(10, 4)), bottomRight = glm::floor(screen / Vec2(10, 12));
  return {topLeft, screen - bottomRight};
}

}  // namespace

void ObjectIndicatorBehav::OnAfterFrame() {
  // The object may go without being unregistered, so this test must come before its position is
  // read.
  if (!indicatedObject) return Object().Destroy();
  const Camera& mainCamera = *Camera::Main();
  const Vec3 dirToObject = indicatedObject->Position() - player->Position();
  const Vec3 pointerPosition = MoveTowards(player->Position(), indicatedObject->Position(), kFurthestPointer);
  const Vec2 objScreenPoint = mainCamera.WorldToScreen(pointerPosition);
  const Vec2 screenSize = mainCamera.PixelSize();
  // Clamping changes only a point that lies outside the screen. This tests the whole screen, not
  // the narrower bounds used for placing below.
  const bool offScreen = objScreenPoint != glm::clamp(objScreenPoint, Vec2(0), screenSize);
  arrowTransform->SetActive(offScreen);
  indicatorIcon->SetActive(offScreen);
  const auto [offsetMin, offsetMax] = IndicatorBounds(screenSize);
  rectTransform->SetPlace(PlaceOfPixel(glm::clamp(objScreenPoint, offsetMin, offsetMax)));
  arrowTransform->SetRoll(-HeadingOf(dirToObject));
}

void ObjectIndicatorController::AssignIndicator(SceneObject& object, IndicatorType type) {
  Ref<ObjectIndicatorBehav>& indicator = indicatorDictionary_[&object];
  if (indicator) return;
  indicator = Instantiate(PickIndicatorByType(type), {.parent = objectIndicatorZone.Get()});
  indicator->indicatedObject = object;
  indicator->player = player;
}

void ObjectIndicatorController::UnregisIndicator(const SceneObject& object) {
  // The entry goes even if its indicator has already destroyed itself. The address serves only as
  // a key here.
  const auto entry = indicatorDictionary_.extract(&object);
  if (entry && entry.mapped()) entry.mapped()->Object().Destroy();
}

const Template<ObjectIndicatorBehav>& ObjectIndicatorController::PickIndicatorByType(
    IndicatorType type) const {
  return type == IndicatorType::CoinChest ? coinChestIndicatorPrefab : skillChestIndicatorPrefab;
}

}  // namespace quarnix
