#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/graphics/PictureFile.h"
#include "engine/ports/Rasterizer.h"

namespace quarnix {

/// Hands everything on to a real rasterizer, and notes the sizes of the pictures that it was asked to decode,
/// which are what decoding them takes in memory.
class DecodeMeter final : public Rasterizer {
 public:
  explicit DecodeMeter(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}

  /// As their headers state them, whether or not they decode.
  std::int64_t largestPixels = 0, totalPixels = 0;

  std::optional<Bitmap> RasterizeSvg(std::string_view svg) override { return rasterizer_.RasterizeSvg(svg); }
  std::optional<Bitmap> Decode(std::string_view bytes) override {
    const std::int64_t pixels = ReadPictureExtent(bytes).value_or(PictureExtent{}).Pixels();
    largestPixels = std::max(largestPixels, pixels);
    totalPixels += pixels;
    return rasterizer_.Decode(bytes);
  }
  float Advance(char32_t letter) override { return rasterizer_.Advance(letter); }
  GlyphBitmap RasterizeGlyph(char32_t letter, float pixelSize) override {
    return rasterizer_.RasterizeGlyph(letter, pixelSize);
  }
  /// A virtual machine's frames are the same on every machine.
  bool MayUseThreads() const override { return false; }

 private:
  Rasterizer& rasterizer_;
};

}  // namespace quarnix
