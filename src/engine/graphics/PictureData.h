#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Picture.h"

namespace quarnix {

/// What a Picture points at: a drawing or a bitmap, and the rasters made of it so far.
struct PictureData {
  std::string name;
  Vec2 size{0}, pivot{0};
  Slice slice;

  std::string svgAttributes, svgContent;
  /// A rig's part is drawn on its figure's whole canvas, so its raster is cropped to what it covers.
  bool cropped = false;

  /// The pixels of a picture that is not a drawing.
  Bitmap bitmap;
  bool bitmapChanged = false;
  /// Set for pixels that go before the application does. Their textures go once it has expired.
  std::shared_ptr<const bool> lifetime;

  std::array<std::array<Raster, Atlas::kLevelCount>, kFinishCount> rasters{};

  bool IsDrawing() const { return bitmap.pixels.empty(); }
};

}  // namespace quarnix
