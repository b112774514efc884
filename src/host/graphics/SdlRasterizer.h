#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/Rasterizer.h"

namespace quarnix {

class SdlRasterizer final : public Rasterizer {
 public:
  /// Where the fonts-mplus package puts the game's typeface.
  static constexpr const char* kSystemFont = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

  /// Throws if the font cannot be read.
  explicit SdlRasterizer(const std::filesystem::path& fontFile = kSystemFont);
  ~SdlRasterizer() override;

  std::optional<Bitmap> RasterizeSvg(std::string_view svg) override;
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  float Advance(char32_t letter) override;
  GlyphBitmap RasterizeGlyph(char32_t letter, float pixelSize) override;

 private:
  struct Typeface;

  std::unique_ptr<Typeface> typeface_;
};

}  // namespace quarnix
