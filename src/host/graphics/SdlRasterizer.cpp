#include "host/graphics/SdlRasterizer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <mutex>
#include <utility>

#include "engine/graphics/PictureFile.h"
#include "engine/graphics/Retouch.h"
#include "host/graphics/SdlHandle.h"

namespace quarnix {
namespace {

using SdlFont = Owned<TTF_Font, TTF_CloseFont>;
using SdlStream = Owned<SDL_RWops, SDL_RWclose>;

constexpr int kMeasuringSize = 1000;
constexpr int kLongestDecodedSide = 4096;
// Sizes are whole points, so at a quarter of 72 dots to the inch they come in quarter pixels.
constexpr float kPointsPerPixel = 4;
constexpr unsigned kDotsPerInch = 18;

// The font has no infinity sign, so an eight is laid on its side. Its advance is a share of the size.
constexpr char32_t kInfinity = U'∞';
constexpr float kInfinityAdvance = 0.86f;

GlyphBitmap OnItsSide(GlyphBitmap upright) {
  Bitmap& source = upright.bitmap;
  Bitmap turned(source.height, source.width);
  for (int y = 0; y < turned.height; ++y) {
    for (int x = 0; x < turned.width; ++x) turned.At(x, y) = source.At(y, x);
  }
  return {std::move(turned), upright.left, upright.top + (source.height - source.width) / 2};
}

SdlStream StreamOf(std::string_view bytes) {
  return SdlStream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
}

std::optional<Bitmap> ToBitmap(const SdlSurface& surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  const SdlSurface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
    for (int x = 0; x < bitmap.width; ++x, source += sizeof(Pixel)) {
      const auto premultiplied = [source](int channel) {
        return std::uint8_t((source[channel] * source[3] + 127) / 255);
      };
      bitmap.At(x, y) = {premultiplied(0), premultiplied(1), premultiplied(2), source[3]};
    }
  }
  return bitmap;
}

SdlFont OpenFont(const std::filesystem::path& file) {
  SdlFont font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) ThrowSdlError("Cannot read the font " + file.string());
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

}  // namespace

struct SdlRasterizer::Typeface {
  struct Library {
    Library() {
      if (TTF_Init() != 0) ThrowSdlError("Cannot start the font library");
    }
    ~Library() { TTF_Quit(); }
  };

  explicit Typeface(const std::filesystem::path& file) : measuring(OpenFont(file)), drawing(OpenFont(file)) {}

  Library library;
  SdlFont measuring, drawing;
  /// Letters are drawn in one font, one at a time.
  std::mutex drawingMutex;
  /// Setting a size empties the font's caches, so it is set only when it changes.
  int drawingPoints = 0;
};

SdlRasterizer::SdlRasterizer(const std::filesystem::path& fontFile)
    : typeface_(std::make_unique<Typeface>(fontFile)) {}

SdlRasterizer::~SdlRasterizer() = default;

std::optional<Bitmap> SdlRasterizer::RasterizeSvg(std::string_view svg) {
  const SdlStream stream = StreamOf(svg);
  return stream ? ToBitmap(SdlSurface(IMG_LoadSVG_RW(stream.get()))) : std::nullopt;
}

std::optional<Bitmap> SdlRasterizer::Decode(std::string_view bytes) {
  // The bytes may come from the network, so no other decoder gets to see them, and none gets to see a
  // picture larger than can be drawn, since its pixels alone could fill the memory.
  const auto extent = ReadPictureExtent(bytes);
  if (!extent || std::max(extent->width, extent->height) > kLongestDecodedSide) return std::nullopt;
  const SdlStream stream = StreamOf(bytes);
  if (!stream) return std::nullopt;
  const SdlSurface surface(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                           : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                     : nullptr);
  if (!surface || surface->w != extent->width || surface->h != extent->height) return std::nullopt;
  return ToBitmap(surface);
}

float SdlRasterizer::Advance(char32_t letter) {
  if (letter == kInfinity) return kInfinityAdvance;
  int advance = 0;
  TTF_GlyphMetrics32(typeface_->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
  return float(advance) / kMeasuringSize;
}

GlyphBitmap SdlRasterizer::RasterizeGlyph(char32_t letter, float pixelSize) {
  if (letter == kInfinity) return OnItsSide(RasterizeGlyph(U'8', pixelSize));
  const std::scoped_lock lock(typeface_->drawingMutex);
  TTF_Font* font = typeface_->drawing.get();
  const int points = int(std::lround(pixelSize * kPointsPerPixel));
  if (std::exchange(typeface_->drawingPoints, points) != points)
    TTF_SetFontSizeDPI(font, points, kDotsPerInch, kDotsPerInch);
  const auto cell = ToBitmap(SdlSurface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})));
  if (!cell) return {};

  // The cell starts at the pen and the top of the line, unless the letter juts out of those.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
  const Rect covered = CoveredArea(*cell);
  return {CopyOf(*cell, covered), std::min(left, 0) + int(covered.min.x),
          int(covered.min.y) - std::max(top, TTF_FontAscent(font))};
}

}  // namespace quarnix
