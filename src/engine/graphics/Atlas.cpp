#include "engine/graphics/Atlas.h"

#include <algorithm>
#include <climits>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/graphics/PictureData.h"
#include "engine/graphics/Retouch.h"
#include "engine/ports/Rasterizer.h"

namespace quarnix {
namespace {

constexpr Vec2 kDesignSize{1080, 1920};
constexpr float kLowestShareOfDesign = 1.0f / 8;
/// Every change of texture costs a display a draw, so pages are large. Making one takes a while, though, so a
/// page that a frame of play has to make is small.
constexpr int kLargePage = 2048, kSmallPage = 1024;
constexpr int kLargestPackedPixels = 640 * 640;
constexpr float kLongestSide = 2400;
/// In design pixels. Beyond this a picture is only stretched, since drawing it would hold up a frame.
constexpr float kLongestEnlargedSide = 1300;
/// Starting afresh costs a visible hitch, so there is room for several runs' worth of pictures.
constexpr std::size_t kPagePixelBudget = 48 * kSmallPage * kSmallPage, kLoosePixelBudget = 32'000'000;
constexpr int kShelfStep = 16;
/// Pages made ahead of need, or kept when the atlas starts afresh.
constexpr std::size_t kPagesAhead = 2;
/// A frame that must be on time makes drawings and letters itself only up to so many pixels' worth: a drawing
/// takes about a tenth of a microsecond for each of its pixels, and as much again for each byte of it.
constexpr float kQuickPixels = 128 * 128, kQuickPixelsPerFrame = kQuickPixels;
/// And it passes at most so many pixels of finished drawings on to the display.
constexpr int kUploadPixelsPerFrame = 256 * 1024;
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

void Atlas::BeginFrame(Vec2 screenSize, bool onTime) {
  onTime_ = onTime;
  lacksAny_ = false;
  quickPixelsLeft_ = kQuickPixelsPerFrame;
  const Vec2 density = screenSize / kDesignSize;
  const float lowestScale = std::min(density.x, density.y) * kLowestShareOfDesign;
  if (firstFramePixels_ == 0) firstFramePixels_ = storedPixels_;
  // Starting afresh helps only if much of what is stored has gone out of use.
  const bool piledUp = (pagePixels_ > kPagePixelBudget || loosePixels_ > kLoosePixelBudget) &&
                       storedPixels_ > 2 * firstFramePixels_;
  if (piledUp || lowestScale != lowestScale_) Clear();
  lowestScale_ = lowestScale;
  ReleaseExpired();
  if (!onTime) queue_.Finish();
  TakeInFinished();
  // If no page was made ahead, one is made after a frame with little else to do.
  if (!std::exchange(stored_, false) && onTime && !pages_.empty() && sparePages_.empty())
    sparePages_.push_back(MakePage(kSmallPage));
}

void Atlas::MakePagesAhead() {
  // Until something is painted there may never be, as in a playtest, and a display would start for nothing.
  if (pages_.empty()) return;
  while (sparePages_.size() < kPagesAhead) sparePages_.push_back(MakePage(kLargePage));
}

Atlas::Page Atlas::MakePage(int side) {
  pagePixels_ += std::size_t(side) * std::size_t(side);
  return {display_.CreateTexture(side, side), side};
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

void Atlas::TakeInFinished() {
  for (RasterQueue::Done& done : queue_.TakeDone()) arrived_.push_back(std::move(done));
  for (int pixelsLeft = onTime_ ? kUploadPixelsPerFrame : INT_MAX; !arrived_.empty() && pixelsLeft > 0;) {
    RasterQueue::Done& done = arrived_.front();
    const RasterQueue::Order& order = done.order;
    if (!order.picture) {
      const auto letter = letters_.find(order.letterKey);
      if (order.epoch == epoch_ && letter != letters_.end() && letter->second.epoch != epoch_)
        KeepLetter(done, letter->second);
      arrived_.pop_front();
      continue;
    }
    Raster& raster = order.picture->rasters[std::size_t(order.finish)][std::size_t(order.level)];
    // A frame that could wait may have made it meanwhile.
    if (order.epoch != epoch_ || raster.epoch == epoch_) {
      if (arrivingTexture_ != TextureId::None) {
        display_.DestroyTexture(arrivingTexture_);
        std::erase(looseTextures_, std::exchange(arrivingTexture_, TextureId::None));
      }
    } else if (!done.bitmap || done.bitmap->pixels.size() <= std::size_t(kLargestPackedPixels)) {
      pixelsLeft -= done.bitmap ? int(done.bitmap->pixels.size()) : 0;
      Keep(done, raster);
    } else {
      // A large one goes up in bands over several frames.
      const Bitmap& bitmap = *done.bitmap;
      if (arrivingTexture_ == TextureId::None) {
        arrivingTexture_ = looseTextures_.emplace_back(display_.CreateTexture(bitmap.width, bitmap.height));
        arrivingRows_ = 0;
      }
      const int rows = std::min(bitmap.height - arrivingRows_, std::max(pixelsLeft / bitmap.width, 1));
      Bitmap band(bitmap.width, rows);
      std::copy_n(bitmap.pixels.begin() + std::ptrdiff_t(arrivingRows_) * bitmap.width, band.pixels.size(),
                  band.pixels.begin());
      display_.UpdateTexture(arrivingTexture_, 0, arrivingRows_, band);
      stored_ = true;
      pixelsLeft -= int(band.pixels.size());
      if ((arrivingRows_ += rows) < bitmap.height) return;
      storedPixels_ += bitmap.pixels.size();
      loosePixels_ += bitmap.pixels.size();
      raster = {{std::exchange(arrivingTexture_, TextureId::None), {{0, 0}, {1, 1}}},
                AreaOf(*order.picture, order.level, done.kept),
                epoch_};
    }
    arrived_.pop_front();
  }
}

Atlas::~Atlas() {
  Clear();
  for (const Page& page : sparePages_) display_.DestroyTexture(page.texture);
}

void Atlas::Clear() {
  // The largest pages are kept for what comes next.
  std::ranges::move(pages_, std::back_inserter(sparePages_));
  std::ranges::sort(sparePages_, std::greater(), &Page::side);
  for (const Page& page : sparePages_ | std::views::drop(kPagesAhead)) {
    display_.DestroyTexture(page.texture);
    pagePixels_ -= std::size_t(page.side) * std::size_t(page.side);
  }
  if (sparePages_.size() > kPagesAhead) sparePages_.resize(kPagesAhead);
  for (const TextureId texture : looseTextures_) display_.DestroyTexture(texture);
  pages_.clear();
  looseTextures_.clear();
  ownedTextures_.clear();
  shelves_.clear();
  letters_.clear();
  white_ = {};
  queue_.DropWaiting();
  arrived_.clear();
  arrivingTexture_ = TextureId::None;
  storedPixels_ = loosePixels_ = firstFramePixels_ = 0;
  ++epoch_;
}

const Raster& Atlas::OfPicture(PictureData& picture, int level, Finish finish) {
  if (!picture.IsDrawing()) return OfBitmap(picture, finish);
  level = std::min(level, HighestLevelOf(picture));
  Raster& raster = picture.rasters[std::size_t(finish)][std::size_t(level)];
  if (raster.epoch == epoch_) return raster;
  if (onTime_ && !IsQuick(picture, level)) return Meanwhile(picture, level, finish);
  return Make(picture, level, finish);
}

float Atlas::CostOf(const PictureData& picture, int level) const {
  // Reading the drawing costs about as much for each of its bytes as drawing does for each pixel, so even a
  // coarse copy of a large drawing is slow.
  const Vec2 pixels = PixelsOf(picture, level);
  return pixels.x * pixels.y + float(picture.svgContent.size());
}

bool Atlas::IsQuick(const PictureData& picture, int level) const {
  return CostOf(picture, level) <= std::min(kQuickPixels, quickPixelsLeft_);
}

const Raster& Atlas::Make(PictureData& picture, int level, Finish finish) {
  Raster& raster = picture.rasters[std::size_t(finish)][std::size_t(level)];
  if (onTime_) quickPixelsLeft_ -= CostOf(picture, level);
  RasterQueue::Done done = RasterQueue::Carry(rasterizer_, OrderFor(picture, level, finish));
  Keep(done, raster);
  return raster;
}

const Raster& Atlas::Meanwhile(PictureData& picture, int level, Finish finish) {
  Raster& wanted = picture.rasters[std::size_t(finish)][std::size_t(level)];
  if (wanted.orderedIn != epoch_) {
    queue_.Place(OrderFor(picture, level, finish));
    wanted.orderedIn = epoch_;
  }
  // The nearest resolution that is ready, the finer first, of this finish or else a plain one.
  for (const Finish shown : {finish, Finish::Plain}) {
    const auto& rasters = picture.rasters[std::size_t(shown)];
    for (int step = 1; step < kLevelCount; ++step) {
      for (const int other : {level + step, level - step}) {
        if (other >= 0 && other < kLevelCount && rasters[std::size_t(other)].epoch == epoch_)
          return rasters[std::size_t(other)];
      }
    }
  }
  // A picture that has never been shown has nothing to stand in for it, not even a coarse copy, which would
  // show blurred: the frame lacks it.
  lacksAny_ = true;
  return Nothing();
}

Vec2 Atlas::PixelsOf(const PictureData& picture, int level) const {
  const float scale = std::min(ScaleOf(level), kLongestSide / std::max(picture.size.x, picture.size.y));
  return glm::max(glm::round(picture.size * scale), Vec2(1));
}

RasterQueue::Order Atlas::OrderFor(PictureData& picture, int level, Finish finish) const {
  const Vec2 pixels = PixelsOf(picture, level);
  return {.picture = &picture,
          .level = level,
          .finish = finish,
          .epoch = epoch_,
          .svg = "<svg width=\"" + std::to_string(int(pixels.x)) + "\" height=\"" +
                 std::to_string(int(pixels.y)) + "\" preserveAspectRatio=\"none\"" + picture.svgAttributes +
                 ">" + picture.svgContent + "</svg>",
          .cropped = picture.cropped};
}

void Atlas::Keep(RasterQueue::Done& done, Raster& raster) {
  const PictureData& picture = *done.order.picture;
  if (!done.bitmap) throw std::runtime_error("Cannot draw the picture \"" + picture.name + "\"");
  raster = {Store(*done.bitmap), AreaOf(picture, done.order.level, done.kept), epoch_};
}

Rect Atlas::AreaOf(const PictureData& picture, int level, const Rect& kept) const {
  const Vec2 toPicture = picture.size / PixelsOf(picture, level);
  return {kept.min * toPicture - picture.pivot, kept.max * toPicture - picture.pivot};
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
  const std::uint64_t key = std::uint64_t(letter) << 32 | std::uint64_t(sizeSteps) << 16 | growSteps;
  Raster& raster = letters_[key];
  if (raster.epoch == epoch_) return raster;

  RasterQueue::Order order{.epoch = epoch_,
                           .letterKey = key,
                           .letter = letter,
                           .letterSize = sizeSteps / kLetterSteps,
                           .letterGrow = growSteps / kLetterSteps};
  if (onTime_) {
    // A letter costs about as much as a quarter of its pixels in a drawing, and an outline much more.
    const float margin = std::ceil(order.letterGrow) + 1, side = order.letterSize + 2 * margin;
    const float pixels = side * side * (order.letterGrow > 0 ? margin : 1) / 4;
    if (pixels > quickPixelsLeft_) {
      if (raster.orderedIn != epoch_) {
        queue_.Place(std::move(order));
        raster.orderedIn = epoch_;
      }
      lacksAny_ = true;
      return Nothing();
    }
    quickPixelsLeft_ -= pixels;
  }
  RasterQueue::Done done = RasterQueue::Carry(rasterizer_, std::move(order));
  KeepLetter(done, raster);
  return raster;
}

void Atlas::KeepLetter(RasterQueue::Done& done, Raster& raster) {
  const float size = done.order.letterSize;
  raster = {Store(*done.bitmap), {done.kept.min / size, done.kept.max / size}, epoch_};
}

const Raster& Atlas::Nothing() {
  // No texture at all: a picture stretched over a rectangle of its own would otherwise show it as white.
  if (nothing_.epoch != epoch_) nothing_ = {{}, {}, epoch_};
  return nothing_;
}

const AtlasRegion& Atlas::White() {
  if (white_.texture == TextureId::None) white_ = Store(Bitmap(2, 2, Ink().ToPixel()));
  return white_;
}

AtlasRegion Atlas::Store(const Bitmap& bitmap) {
  // Any page may be a small one, and a texture coordinate beyond its edge makes a display refuse the batch.
  const bool fits = std::max(bitmap.width, bitmap.height) + 2 <= kSmallPage;
  if (bitmap.width * bitmap.height > kLargestPackedPixels || !fits) return StoreAlone(bitmap);

  // Repeating the edge keeps neighbours from bleeding in and lets tiles meet without a seam.
  const Vec2 size(bitmap.width, bitmap.height);
  const Bitmap padded = CopyOf(bitmap, {Vec2(-1), size + 1.0f});
  stored_ = true;
  Shelf& shelf = ShelfFor(padded.width, padded.height);
  display_.UpdateTexture(shelf.page.texture, shelf.x, shelf.y, padded);
  const Vec2 corner(shelf.x + 1, shelf.y + 1);
  shelf.x += padded.width;
  storedPixels_ += padded.pixels.size();
  const float side = float(shelf.page.side);
  return {shelf.page.texture, {corner / side, (corner + size) / side}};
}

AtlasRegion Atlas::StoreAlone(const Bitmap& bitmap, const std::shared_ptr<const bool>& lifetime) {
  stored_ = true;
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
    if (snug && shelf.x + width <= shelf.page.side) return shelf;
  }
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (pages_.empty() || pageBottom_ + shelfHeight > pages_.back().side) {
    if (sparePages_.empty()) {
      // The first is made as the game starts, when a slow frame does not show.
      pages_.push_back(MakePage(pages_.empty() ? kLargePage : kSmallPage));
    } else {
      pages_.push_back(sparePages_.back());
      sparePages_.pop_back();
    }
    pageBottom_ = 0;
  }
  shelves_.push_back({pages_.back(), 0, pageBottom_, shelfHeight});
  pageBottom_ += shelfHeight;
  return shelves_.back();
}

}  // namespace quarnix
