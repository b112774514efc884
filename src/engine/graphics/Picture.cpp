/*
 * Answers for a picture's name, size, pivot and slice through a handle that may be empty, and
 * fills the pixels that such a handle can point at. Edit writes pixels at once, while Decode and
 * Await leave them to a decoding that Arrived takes in later. Each of the three replaces or drops
 * the decoding awaited before, so a late result cannot overwrite newer pixels.
 */
#include "engine/graphics/Picture.h"

#include <utility>

#include "engine/graphics/ArtLibrary.h"
#include "engine/graphics/PictureFile.h"
#include "engine/graphics/PixelPicture.h"
#include "engine/ports/PictureDecoder.h"
#include "engine/scene/Application.h"

namespace quarnix {

Picture::Picture(std::string_view name) : Picture(ArtLibrary::Current().Load(name)) {}
bool Picture::Exists(std::string_view name) { return ArtLibrary::Current().Has(name); }

std::string_view Picture::Name() const { return data_ ? data_->name : std::string_view(); }
Vec2 Picture::Size() const { return data_ ? data_->size : Vec2(0); }
Vec2 Picture::Pivot() const { return data_ ? data_->pivot : Vec2(0); }
Slice Picture::GetSlice() const { return data_ ? data_->slice : Slice{}; }

PixelPicture::PixelPicture() : data_(std::make_unique<PictureData>()) {}

PixelPicture::~PixelPicture() = default;

Bitmap& PixelPicture::Edit(int width, int height) {
  decoding_.reset();
  // A frame of unchanged size keeps the bitmap and its lifetime, so the buffer still holds the
  // previous frame's pixels.
  if (data_->bitmap.width != width || data_->bitmap.height != height) Resize(Bitmap(width, height));
  data_->bitmapChanged = true;
  return data_->bitmap;
}

bool PixelPicture::Decode(std::string bytes, std::int64_t mostPixels) {
  decoding_.reset();
  Resize(Bitmap());
  const auto extent = ReadPictureExtent(bytes);
  // Checked before the bytes are moved away, and before any memory is spent on the pixels.
  if (!extent || extent->Pixels() > mostPixels) return false;
  decoding_ = App().GetPorts().pictures->Decode(std::move(bytes));
  return true;
}

void PixelPicture::Await(std::shared_ptr<DecodedPicture> decoding) {
  Resize(Bitmap());
  decoding_ = std::move(decoding);
}

bool PixelPicture::Arrived() {
  if (decoding_ && !decoding_->done) return false;
  // The exchange ends the wait, so later calls return true without touching the pixels, as does a
  // call when nothing was awaited.
  if (const auto decoded = std::exchange(decoding_, nullptr); decoded && decoded->bitmap) {
    Resize(std::move(*decoded->bitmap));
  }
  return true;
}

void PixelPicture::Resize(Bitmap bitmap) {
  // The textures of the old size are let go.
  data_->lifetime = std::make_shared<bool>();
  // The size must be read before the bitmap is moved from below.
  data_->size = {bitmap.width, bitmap.height};
  data_->pivot = data_->size / 2.0f;
  data_->bitmap = std::move(bitmap);
  data_->rasters = {};
  data_->bitmapChanged = false;
}

Picture PixelPicture::GetPicture() const { return data_->IsDrawing() ? Picture() : Picture(data_.get()); }

}  // namespace quarnix
