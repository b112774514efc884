#pragma once

#include "engine/graphics/WorldView.h"
#include "engine/scene/Component.h"

namespace quarnix {

class BoxCollider;

/// Looks from its object towards +z and down at the arena, without perspective. The one enabled last is the
/// main camera.
class Camera : public Component {
 public:
  /// Half the visible height, in units.
  float orthographicSize = 10;
  /// Degrees below the horizon.
  float tilt = 60;
  Color background = kBlack;

  /// Empty when the scene has no enabled camera.
  static Ref<Camera> Main();

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  /// The visible width and height, in units across the line of sight.
  Vec2 CalculateOrthoCameraSize() const { return Vec2(Aspect(), 1) * (2 * orthographicSize); }
  Vec3 Forward() const { return {0, -std::sin(Radians(tilt)), std::cos(Radians(tilt))}; }

  /// Screen points are pixels from the top left, as a pointer's are.
  Vec2 WorldToScreen(Vec3 point) const { return View().ToScreen(point); }
  /// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 WorldToViewport(Vec3 point) const;

  WorldView View() const;

 private:
  void OnEnabled() override;
};

/// Keeps the lens of the follow camera on its object inside a box, seen from above. Along an axis on which
/// the box is too small, the lens stays at the box's centre.
class BoxConfiner : public Component {
 public:
  Ref<BoxCollider> volume;

  Vec3 Confine(Vec3 eye, const Camera& camera) const;
};

/// A camera that keeps a target in the middle of the screen. It moves before the after-frame steps.
class FollowCamera : public Camera {
 public:
  Ref<SceneObject> target;
  /// Counts only while it is enabled.
  Ref<BoxConfiner> confiner;
  /// From the eye to the target, along the line of sight.
  float distance = 22.83f;

  /// Moves over the target now. Every frame does this too.
  void Snap();

 private:
  void OnFirstFrame() override { Snap(); }
};

}  // namespace quarnix
