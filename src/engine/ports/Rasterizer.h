#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/Bitmap.h"

namespace quarnix {

/// A white letter and where its top left corner lies from the pen on the baseline.
struct GlyphBitmap {
  Bitmap bitmap;
  int left = 0, top = 0;
};

/// Turns drawings, compressed pictures and letters into pixels. Drawings and letters may be asked for from
/// several threads at once, and pictures from one thread at a time, which need not be the main one.
class Rasterizer {
 public:
  virtual ~Rasterizer() = default;

  /// The drawing at the width and height that it states, or nothing if it cannot be read.
  virtual std::optional<Bitmap> RasterizeSvg(std::string_view svg) = 0;

  /// The pixels of a PNG or JPEG file, or nothing if it is neither, is damaged, or is larger than a texture
  /// can be. Its header tells that before anything is decoded.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;

  /// How far a letter moves the pen, as a share of the text size.
  virtual float Advance(char32_t letter) = 0;

  virtual GlyphBitmap RasterizeGlyph(char32_t letter, float pixelSize) = 0;

  /// False keeps the drawings and letters that a frame on time leaves for later on the frame's own thread,
  /// done at the start of the next frame, so that what such a frame shows depends on the game alone.
  virtual bool MayUseThreads() const { return true; }
};

}  // namespace quarnix
