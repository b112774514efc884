#pragma once

#include <fmt/core.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "support/EngineTest.h"

namespace quarnix {

/// Looks at real pixels, through a camera that has the arena's origin in the middle of a black screen.
/// A pixel of a picture is a pixel of the screen.
class PaintTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{540, 960};

  void AddDrawing(const std::string& name, Vec2 size, std::string_view content,
                  std::string_view attributes = "") {
    assets.files[ArtLibrary::PathOf(name)] =
        fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}" {2}>{3}</svg>)", size.x, size.y,
                    attributes, content);
  }

  Picture Square(const std::string& color) {
    AddDrawing("test/" + color, Vec2(96), fmt::format(R"(<rect width="96" height="96" fill="#{}"/>)", color));
    return "test/" + color;
  }

  void Paint() { GetGraphics().Paint(); }

  /// The painted colour this far from the middle of the screen, as one hex digit a channel: "F00" is red.
  std::string At(float x, float y) const {
    const Pixel pixel = display.Pixels().At(int(kMiddle.x + x), int(kMiddle.y + y));
    const auto digit = [](int value) { return (value + 8) / 17; };
    return fmt::format("{:X}{:X}{:X}", digit(pixel.r), digit(pixel.g), digit(pixel.b));
  }

  Ref<Camera> camera = Spawn<Camera>();
};

}  // namespace quarnix
