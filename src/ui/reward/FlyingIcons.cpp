/*
 * Spawns reward icons and tweens them to where they land, and registers those places and their
 * canvases with the resource flying controller. The StartCollectibleEffect overloads all lead to
 * the one that takes a picture and two positions: a collectible type is turned into its picture,
 * and a ResourceID into a destination, with this object as the container. An icon must have its
 * start and destination before its flight begins, and it destroys its own object on landing.
 */
#include "ui/reward/FlyingIcons.h"

#include "core/SGameInstance.h"
#include "data/icons/IconManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/reward/ResourceFlyingController.h"

namespace quarnix {
namespace {

constexpr float kBurstSeconds = 0.3f, kFlightSeconds = 0.5f;
constexpr float kShortestPause = 0.2f, kLongestPause = 0.3f;
constexpr float kShortestBurst = 1.5f * kPlacePerUnit, kLongestBurst = 2 * kPlacePerUnit;

}  // namespace

void SResourceDestination::OnFirstFrame() {
  // The marker is a widget whose place is read anew at each lookup. Record adds a fixed place at
  // the end of the frame, which serves while the marker is not active.
  GameInstance().resourceFlyingController->AddMarker(resourceID, Widget::Of(Object()));
  DelayCallAction(&SResourceDestination::Record, EndOfFrame());
}

void SResourceDestination::Record() {
  GameInstance().resourceFlyingController->AddDestination(resourceID, Widget::Of(Object()).Place());
}

void SResourceDestinationCanvas::OnFirstFrame() {
  GameInstance().resourceFlyingController->AddCanvas(resourceID, canvas);
}

void SCollectibleEffectIcon::SetIcon(Picture picture) { icon->SetPicture(picture); }

void SCollectibleEffectIcon::MoveToTop() { canvas->SetSorting(true, kLiftedOrder); }

void SCollectibleEffectIcon::StartFlyingAnimation(bool straightToDestination) {
  icon->SetPlace(startPosition);
  float delay = 0;
  if (!straightToDestination) {
    Random& random = LooksRandom();
    // The delay covers the burst as well as the pause. With a pause of 0.25 the flight starts 0.55
    // seconds after this call and ends at 1.05.
    delay = kBurstSeconds + random.Range(kShortestPause, kLongestPause);
    const float angle = Radians(float(random.Range(0, 360)));
    // The angle is measured from the y axis: 0 gives the direction (0, 1) and 90 gives (-1, 0).
    const Vec2 midPosition =
        startPosition + Vec2(-std::sin(angle), std::cos(angle)) * random.Range(kShortestBurst, kLongestBurst);
    TweenPlace(*icon, startPosition, midPosition, {.seconds = kBurstSeconds, .ease = Ease::Out});
  }
  // No start is given here, because after a burst the icon is no longer at startPosition.
  TweenPlace(*icon, std::nullopt, destination,
             {.seconds = kFlightSeconds,
              .delay = delay,
              .ease = Ease::In,
              .time = TimeBase::Real,
              .onEnd = {this, [this] { Object().Destroy(); }}});
}

Vec2 SCollectibleEffectController::Center() const { return center->Place(); }

void SCollectibleEffectController::StartCollectibleEffect(Picture icon, Vec2 startPosition, Vec2 destination,
                                                          SceneObject& container, int number,
                                                          bool flyStraightToDestination) {
  // Only the burst is random, so the icons of one call spread out with it and move as one in a
  // straight flight. A number of zero spawns nothing.
  for (int i = 0; i < number; ++i) {
    const Ref<SCollectibleEffectIcon> flyer = Instantiate(iconPrefab, {.parent = &container});
    flyer->startPosition = startPosition;
    flyer->destination = destination;
    flyer->SetIcon(icon);
    flyer->MoveToTop();
    flyer->StartFlyingAnimation(flyStraightToDestination);
  }
}

void SCollectibleEffectController::StartCollectibleEffect(CollectibleType type, Vec2 startPosition,
                                                          Vec2 destination, SceneObject& container,
                                                          int number, bool flyStraightToDestination) {
  StartCollectibleEffect(GameInstance().iconManager->GetCollectibleIcon(type), startPosition, destination,
                         container, number, flyStraightToDestination);
}

void SCollectibleEffectController::StartCollectibleEffect(Picture icon, ResourceID destinationID,
                                                          Vec2 startPosition, int number,
                                                          bool flyStraightToDestination) {
  // The destination is looked up once, before the icons spawn, so they do not follow a target that
  // moves during the flight.
  StartCollectibleEffect(icon, startPosition,
                         GameInstance().resourceFlyingController->GetDestination(destinationID), Object(),
                         number, flyStraightToDestination);
}

void SCollectibleEffectController::StartCollectibleEffect(CollectibleType type, ResourceID destinationID,
                                                          Vec2 startPosition, int number,
                                                          bool flyStraightToDestination) {
  StartCollectibleEffect(GameInstance().iconManager->GetCollectibleIcon(type), destinationID, startPosition,
                         number, flyStraightToDestination);
}

}  // namespace quarnix
