#pragma once

#include <array>

#include "engine/math/Math.h"

namespace quarnix {

/// The colouring of a whole sprite or figure.
struct Look {
  Color tint = kWhite;
  /// Painted over it, as strongly as its alpha says.
  Color flash = kClear;
  Color outline = kClear;
  /// False for a figure that is off the ground.
  bool castsShadow = true;
  bool grey = false;
};

/// An outline is the silhouette drawn at each of these offsets, in pixels of the picture.
inline constexpr std::array<Vec2, 8> kOutlineOffsets{
    {{4, 0}, {2.8f, 2.8f}, {0, 4}, {-2.8f, 2.8f}, {-4, 0}, {-2.8f, -2.8f}, {0, -4}, {2.8f, -2.8f}}};

}  // namespace quarnix
