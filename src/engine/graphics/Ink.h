#pragma once

#include "engine/math/Math.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

/// Which version of a picture is drawn.
enum class Finish : std::uint8_t { Plain, Silhouette, Grey };
inline constexpr std::size_t kFinishCount = 3;

/// How a picture is put on the screen.
struct Ink {
  Color color = kWhite;
  bool additive = false;
  Finish finish = Finish::Plain;

  Pixel ToPixel() const {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) { return std::uint8_t(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), additive ? std::uint8_t(0) : channel(1)};
  }
};

}  // namespace quarnix
