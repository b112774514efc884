#pragma once

#include "engine/math/Affine.h"

namespace quarnix {

/// How many pixels of a picture make one unit of the arena.
inline constexpr float kPixelsPerUnit = 96;

/// What a camera makes of the arena at one moment.
struct WorldView {
  Vec3 eye;
  Vec2 screenSize;
  float pixelsPerUnit;
  /// How much the tilt shortens lengths along z and along y.
  float depthShare, heightShare;

  /// Pixels from the top left of the screen.
  Vec2 ToScreen(Vec3 point) const { return screenSize / 2.0f + ToScreenVector(point - eye); }
  Vec2 ToScreenVector(Vec3 v) const {
    return Vec2(v.x, -v.y * heightShare - v.z * depthShare) * pixelsPerUnit;
  }

  /// The plane that faces the camera at a point, in units with y down.
  Affine Upright(Vec3 point) const { return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, ToScreen(point)}; }
  /// The level plane through a point, in units with y towards -z.
  Affine Level(Vec3 point) const {
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit * depthShare}, ToScreen(point)};
  }
};

}  // namespace quarnix
