#pragma once

#include "core/BehaviourCore.h"

namespace quarnix {

class BoxCollider;
class FollowCamera;

/// Zooms the camera out when the timeline asks, and keeps a trigger on each edge of the screen, at which
/// bouncing projectiles turn.
class SOrthoCameraFrustumCollider : public BehaviourCore {
 public:
  /// What one zoom adds to the camera's size.
  static constexpr float kZoomStep = 2;

  Ref<FollowCamera> vCam;
  /// On children of the camera.
  Ref<BoxCollider> top, bottom, left, right;

 private:
  void OnFirstFrame() override;
  /// The window can be resized as well as the camera zoomed.
  void OnFrame() override { UpdateColliders(); }

  void UpdateColliders();
  /// One step further out.
  void StartOrthoSizeTransition();
  void StartOrthoSizeTransition(float from, float to);
};

}  // namespace quarnix
