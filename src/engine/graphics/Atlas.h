#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Ink.h"
#include "engine/graphics/RasterQueue.h"
#include "engine/ports/Display.h"

namespace quarnix {

class Rasterizer;
struct PictureData;

/// Where a picture's pixels are kept.
struct AtlasRegion {
  TextureId texture = TextureId::None;
  Rect uv;
};

/// A picture or a letter at one resolution.
struct Raster {
  AtlasRegion region;
  Rect area;  ///< What it covers: of a picture from its pivot, of a letter of size 1 from the pen.
  std::uint32_t epoch = 0;
  /// The epoch in which it was handed to the threads, which are making it still.
  std::uint32_t orderedIn = 0;
};

/// Rasterises pictures and letters when they are first drawn and packs them into shared textures.
/// Resolutions come in levels, each twice the last, so that a growing picture is made only a few times.
/// A frame that must be on time leaves a large drawing to other threads and shows it meanwhile at another
/// resolution that is ready, or, if it has none, not at all: the frame then lacks it, as it lacks a letter
/// that it leaves to the threads.
class Atlas {
 public:
  static constexpr int kLevelCount = 6;

  Atlas(Display& display, Rasterizer& rasterizer)
      : display_(display), rasterizer_(rasterizer), queue_(rasterizer) {}
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  /// Starts afresh when the screen's size has changed or too much has piled up, lets go of the textures of
  /// pixels that have gone and takes in what the threads have finished. Rasters stay valid until the next
  /// call. Only a frame `onTime` leaves drawings to the threads.
  void BeginFrame(Vec2 screenSize, bool onTime = false);

  /// Makes pages ahead of need, at a time when a slow frame does not show, such as behind a loading bar.
  /// Before anything has been painted it makes none.
  void MakePagesAhead();

  /// The level that is sharp at `scale` screen pixels to one of the picture's.
  int LevelFor(float scale) const {
    int level = 0;
    for (float sharpUpTo = lowestScale_ * kAllowedBlur; scale > sharpUpTo && level + 1 < kLevelCount;
         sharpUpTo *= 2) {
      ++level;
    }
    return level;
  }
  float ScaleOf(int level) const { return lowestScale_ * float(1 << level); }

  /// A raster with no texture when nothing of it is ready yet.
  const Raster& OfPicture(PictureData& picture, int level, Finish finish);
  const Raster& OfLetter(char32_t letter, float pixelSize, float pixelGrow);
  /// Whether a picture or a letter that the frame asked for had nothing ready, and so would leave a hole.
  bool LacksAny() const { return lacksAny_; }
  const AtlasRegion& White();

 private:
  static constexpr float kAllowedBlur = 1.15f;

  /// A texture of pixels that may go before the atlas is cleared.
  struct OwnedTexture {
    std::weak_ptr<const bool> lifetime;
    TextureId texture;
    std::size_t pixels;
  };

  /// A square texture of many pictures.
  struct Page {
    TextureId texture;
    int side;
  };

  /// A row of a page that is filled from the left.
  struct Shelf {
    Page page;
    int x, y, height;
  };

  void Clear();
  Page MakePage(int side);
  Vec2 PixelsOf(const PictureData& picture, int level) const;
  float CostOf(const PictureData& picture, int level) const;
  bool IsQuick(const PictureData& picture, int level) const;
  const Raster& Make(PictureData& picture, int level, Finish finish);
  RasterQueue::Order OrderFor(PictureData& picture, int level, Finish finish) const;
  void Keep(RasterQueue::Done& done, Raster& raster);
  void KeepLetter(RasterQueue::Done& done, Raster& raster);
  const Raster& Nothing();
  Rect AreaOf(const PictureData& picture, int level, const Rect& kept) const;
  const Raster& Meanwhile(PictureData& picture, int level, Finish finish);
  void TakeInFinished();
  const Raster& OfBitmap(PictureData& picture, Finish finish);
  AtlasRegion Store(const Bitmap& bitmap);
  AtlasRegion StoreAlone(const Bitmap& bitmap, const std::shared_ptr<const bool>& lifetime = nullptr);
  void ReleaseExpired();
  Shelf& ShelfFor(int width, int height);

  Display& display_;
  Rasterizer& rasterizer_;
  RasterQueue queue_;
  bool onTime_ = false, lacksAny_ = false;
  float quickPixelsLeft_ = 0;
  /// Finished drawings that wait for their turn to go to the display, the first perhaps in part.
  std::deque<RasterQueue::Done> arrived_;
  TextureId arrivingTexture_ = TextureId::None;
  int arrivingRows_ = 0;
  Raster nothing_;
  float lowestScale_ = 0;
  std::uint32_t epoch_ = 1;
  std::vector<Page> pages_, sparePages_;
  std::vector<TextureId> looseTextures_;
  std::size_t pagePixels_ = 0;
  std::vector<OwnedTexture> ownedTextures_;
  /// Whether anything went to the display since the frame began.
  bool stored_ = false;
  std::vector<Shelf> shelves_;
  int pageBottom_ = 0;
  std::size_t storedPixels_ = 0, loosePixels_ = 0, firstFramePixels_ = 0;
  std::unordered_map<std::uint64_t, Raster> letters_;
  AtlasRegion white_;
};

}  // namespace quarnix
