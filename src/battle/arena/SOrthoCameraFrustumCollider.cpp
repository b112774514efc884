/*
 * Eases the camera's size on two zoom events and places four boxes along the edges of the view.
 * The tween writes the camera's size and nothing else; the boxes are recalculated from it on each
 * frame, so they follow a running zoom without being told.
 */
#include "battle/arena/SOrthoCameraFrustumCollider.h"

#include "core/GameEvent.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace quarnix {
namespace {

constexpr float kThickness = 0.5f, kHeight = 47.98f;
constexpr float kZoomSeconds = 1;

}  // namespace

void SOrthoCameraFrustumCollider::OnFirstFrame() {
  Events().OnCameraZoomOut.Set(this, [this] { StartOrthoSizeTransition(); });
  Events().OnCameraZoomOutFromTo.Set(this,
                                     [this](float from, float to) { StartOrthoSizeTransition(from, to); });
}

void SOrthoCameraFrustumCollider::UpdateColliders() {
  // Colliders cannot tilt, so the boxes stand upright where the edges of the view meet the ground.
  const Vec2 view = vCam->CalculateOrthoCameraSize();
  // The slanted view covers more ground than its height: 10 at a tilt of 30 degrees gives 10 / 0.5
  // = 20. The tilt must not be 0.
  const float width = view.x, depth = view.y / std::sin(Radians(vCam->tilt));
  const Vec3 middle = vCam->Forward() * vCam->distance;
  top->centre = middle + Vec3(0, 0, depth / 2);
  bottom->centre = middle - Vec3(0, 0, depth / 2);
  left->centre = middle - Vec3(width / 2, 0, 0);
  right->centre = middle + Vec3(width / 2, 0, 0);
  top->size = bottom->size = {width, kHeight, kThickness};
  left->size = right->size = {kThickness, kHeight, depth};
}

void SOrthoCameraFrustumCollider::StartOrthoSizeTransition() {
  const float currentOrthoSize = vCam->orthographicSize;
  // The start is the size at the moment of the call, so 10 goes to 12.
  StartOrthoSizeTransition(currentOrthoSize, currentOrthoSize + kZoomStep);
}

void SOrthoCameraFrustumCollider::StartOrthoSizeTransition(float from, float to) {
  TweenValue(this, from, to, [this](float size) { vCam->orthographicSize = size; },
             {.seconds = kZoomSeconds, .ease = Ease::InOut});
}

}  // namespace quarnix
