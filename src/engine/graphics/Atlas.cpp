#include "engine/graphics/Atlas.h"

#include <stdexcept>
#include <utility>

#include "engine/graphics/PictureData.h"
#include "engine/graphics/Retouch.h"
#include "engine/ports/Rasterizer.h"

namespace quarnix {
namespace {

constexpr Vec2 kDesignSize{1080, 1920};
constexpr float kLowestShareOfDesign = 1.0f / 8;
constexpr int kPageSize = 4096;
constexpr int kLargestPackedPixels = 640 * 640;
constexpr float kLongestSide = 2400;
/// In design pixels. Beyond this a picture is only stretched, since drawing it would hold up a frame.
constexpr float kLongestEnlargedSide = 1300;
/// Starting afresh costs a visible hitch, so there is room for several runs' worth of pictures.
constexpr std::size_t kPageBudget = 3, kLoosePixelBudget = 32'000'000;
constexpr int kShelfStep = 16;
constexpr float kLetterSteps = 4;

int HighestLevelOf(const PictureData& picture) {
  const float side = std::max(picture.size.x, picture.size.y);
  const float limit = std::max(side, kLongestEnlargedSide);
  int level = 0;
  for (float next = 2 * side * kLowestShareOfDesign; next <= limit && level + 1 < Atlas::kLevelCount;
       next *= 2)
    ++level;
  return level;
}

}  // namespace

void Atlas::BeginFrame(Vec2 screenSize) {
  const Vec2 density = screenSize / kDesignSize;
  const float lowestScale = std::min(density.x, density.y) * kLowestShareOfDesign;
  if (firstFramePixels_ == 0) firstFramePixels_ = storedPixels_;
  // Starting afresh helps only if much of what is stored has gone out of use.
  const bool piledUp = (pages_.size() > kPageBudget || loosePixels_ > kLoosePixelBudget) &&
                       storedPixels_ > 2 * firstFramePixels_;
  if (piledUp || lowestScale != lowestScale_) Clear();
  lowestScale_ = lowestScale;
  ReleaseExpired();
}

void Atlas::ReleaseExpired() {
  std::erase_if(ownedTextures_, [this](const OwnedTexture& owned) {
    if (!owned.lifetime.expired()) return false;
    display_.DestroyTexture(owned.texture);
    std::erase(looseTextures_, owned.texture);
    storedPixels_ -= owned.pixels;
    loosePixels_ -= owned.pixels;
    return true;
  });
}

void Atlas::Clear() {
  for (const TextureId page : pages_) display_.DestroyTexture(page);
  for (const TextureId texture : looseTextures_) display_.DestroyTexture(texture);
  pages_.clear();
  looseTextures_.clear();
  ownedTextures_.clear();
  shelves_.clear();
  letters_.clear();
  white_ = {};
  storedPixels_ = loosePixels_ = firstFramePixels_ = 0;
  ++epoch_;
}

const Raster& Atlas::OfPicture(PictureData& picture, int level, Finish finish) {
  if (!picture.IsDrawing()) return OfBitmap(picture, finish);
  Raster& raster = picture.rasters[std::size_t(finish)][std::size_t(level)];
  if (raster.epoch == epoch_) return raster;
  if (level > HighestLevelOf(picture)) return raster = OfPicture(picture, level - 1, finish);
  RasterizeDrawing(picture, level, finish, raster);
  return raster;
}

void Atlas::RasterizeDrawing(const PictureData& picture, int level, Finish finish, Raster& raster) {
  const float scale = std::min(ScaleOf(level), kLongestSide / std::max(picture.size.x, picture.size.y));
  const Vec2 pixels = glm::max(glm::round(picture.size * scale), Vec2(1));
  auto bitmap = rasterizer_.RasterizeSvg("<svg width=\"" + std::to_string(int(pixels.x)) + "\" height=\"" +
                                         std::to_string(int(pixels.y)) + "\" preserveAspectRatio=\"none\"" +
                                         picture.svgAttributes + ">" + picture.svgContent + "</svg>");
  if (!bitmap) throw std::runtime_error("Cannot draw the picture \"" + picture.name + "\"");

  Rect kept{{0, 0}, pixels};
  if (picture.cropped) {
    kept = CoveredArea(*bitmap);
    bitmap = CopyOf(*bitmap, kept);
  }
  ApplyFinish(*bitmap, finish);
  const Vec2 toPicture = picture.size / pixels;
  raster = {
      Store(*bitmap), {kept.min * toPicture - picture.pivot, kept.max * toPicture - picture.pivot}, epoch_};
}

const Raster& Atlas::OfBitmap(PictureData& picture, Finish finish) {
  if (std::exchange(picture.bitmapChanged, false)) {
    // Only the plain raster is worth keeping up to date; any other is made again if it is asked for.
    const Raster plain = picture.rasters.front().front();
    picture.rasters = {};
    picture.rasters.front().front() = plain;
    if (plain.epoch == epoch_) display_.UpdateTexture(plain.region.texture, 0, 0, picture.bitmap);
  }
  Raster& raster = picture.rasters[std::size_t(finish)].front();
  if (raster.epoch != epoch_) {
    Bitmap finished = picture.bitmap;
    ApplyFinish(finished, finish);
    raster = {StoreAlone(finished, picture.lifetime), {-picture.pivot, picture.size - picture.pivot}, epoch_};
  }
  return raster;
}

const Raster& Atlas::OfLetter(char32_t letter, float pixelSize, float pixelGrow) {
  const auto sizeSteps = std::uint16_t(std::max(pixelSize, 1.0f) * kLetterSteps + 0.5f);
  const auto growSteps = std::uint16_t(pixelGrow * kLetterSteps + 0.5f);
  Raster& raster = letters_[std::uint64_t(letter) << 32 | std::uint64_t(sizeSteps) << 16 | growSteps];
  if (raster.epoch == epoch_) return raster;

  const float size = sizeSteps / kLetterSteps, grow = growSteps / kLetterSteps;
  const GlyphBitmap glyph = rasterizer_.RasterizeGlyph(letter, size);
  const int margin = int(std::ceil(grow)) + 1;
  const Bitmap bitmap = Grown(glyph.bitmap, grow, margin);
  const Vec2 corner(glyph.left - margin, glyph.top - margin);
  return raster = {
             Store(bitmap), {corner / size, (corner + Vec2(bitmap.width, bitmap.height)) / size}, epoch_};
}

const AtlasRegion& Atlas::White() {
  if (white_.texture == TextureId::None) white_ = Store(Bitmap(2, 2, Ink().ToPixel()));
  return white_;
}

AtlasRegion Atlas::Store(const Bitmap& bitmap) {
  if (bitmap.width * bitmap.height > kLargestPackedPixels) return StoreAlone(bitmap);

  // Repeating the edge keeps neighbours from bleeding in and lets tiles meet without a seam.
  const Vec2 size(bitmap.width, bitmap.height);
  const Bitmap padded = CopyOf(bitmap, {Vec2(-1), size + 1.0f});
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  display_.UpdateTexture(shelf.page, shelf.x, shelf.y, padded);
  const Vec2 corner(shelf.x + 1, shelf.y + 1);
  shelf.x += padded.width;
  storedPixels_ += padded.pixels.size();
  return {shelf.page, {corner / float(kPageSize), (corner + size) / float(kPageSize)}};
}

AtlasRegion Atlas::StoreAlone(const Bitmap& bitmap, const std::shared_ptr<const bool>& lifetime) {
  const TextureId texture = looseTextures_.emplace_back(display_.CreateTexture(bitmap.width, bitmap.height));
  display_.UpdateTexture(texture, 0, 0, bitmap);
  storedPixels_ += bitmap.pixels.size();
  loosePixels_ += bitmap.pixels.size();
  if (lifetime) ownedTextures_.push_back({lifetime, texture, bitmap.pixels.size()});
  return {texture, {{0, 0}, {1, 1}}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    const bool snug = shelf.height >= height && shelf.height <= height + height / 4 + kShelfStep;
    if (snug && shelf.x + width <= kPageSize) return shelf;
  }
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (pages_.empty() || pageBottom_ + shelfHeight > kPageSize) {
    pages_.push_back(display_.CreateTexture(kPageSize, kPageSize));
    pageBottom_ = 0;
  }
  shelves_.push_back({pages_.back(), 0, pageBottom_, shelfHeight});
  pageBottom_ += shelfHeight;
  return shelves_.back();
}

}  // namespace quarnix
