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
  const Vec2 topLeft = glm::floor(screen / Vec2(10, 4)), bottomRight = glm::floor(screen / Vec2(10, 12));
  return {topLeft, screen - bottomRight};
}

}  // namespace

void ObjectIndicatorBehav::OnAfterFrame() {
  if (!indicatedObject) return Object().Destroy();
  const Camera& camera = *Camera::Main();
  const Vec3 from = player->Position(), to = indicatedObject->Position();
  const Vec2 point = camera.WorldToScreen(MoveTowards(from, to, kFurthestPointer));
  const Vec2 screen = camera.PixelSize();

  const bool offScreen = point != glm::clamp(point, Vec2(0), screen);
  arrowTransform->SetActive(offScreen);
  indicatorIcon->SetActive(offScreen);
  const Rect bounds = IndicatorBounds(screen);
  rectTransform->SetPlace(PlaceOfPixel(glm::clamp(point, bounds.min, bounds.max)));
  arrowTransform->SetRoll(-HeadingOf(to - from));
}

void ObjectIndicatorController::AssignIndicator(SceneObject& object, IndicatorType type) {
  Ref<ObjectIndicatorBehav>& indicator = indicatorDictionary_[&object];
  if (indicator) return;
  indicator = Instantiate(PickIndicatorByType(type), {.parent = objectIndicatorZone.Get()});
  indicator->indicatedObject = object;
  indicator->player = player;
}

void ObjectIndicatorController::UnregisIndicator(const SceneObject& object) {
  const auto entry = indicatorDictionary_.extract(&object);
  if (entry && entry.mapped()) entry.mapped()->Object().Destroy();
}

const Template<ObjectIndicatorBehav>& ObjectIndicatorController::PickIndicatorByType(
    IndicatorType type) const {
  return type == IndicatorType::CoinChest ? coinChestIndicatorPrefab : skillChestIndicatorPrefab;
}

}  // namespace quarnix
