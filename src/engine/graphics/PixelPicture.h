#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/graphics/Picture.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

/// A picture of pixels that it owns, such as a video's frame or a downloaded picture. Its handle must not
/// outlive it, and its pixels and their texture go with it.
class PixelPicture {
 public:
  PixelPicture();
  ~PixelPicture();
  PixelPicture(const PixelPicture&) = delete;
  PixelPicture& operator=(const PixelPicture&) = delete;

  /// The pixels to write the next frame into. They are sent to the display when next drawn.
  Bitmap& Edit(int width, int height);

  /// Takes the picture in a PNG or JPEG file's bytes, or becomes empty if they hold none or one of more than
  /// `mostPixels`, which is known before anything is decoded. False when it is empty.
  bool Decode(std::string_view bytes, std::int64_t mostPixels);

  /// Empty until the first edit or decode.
  Picture GetPicture() const;

 private:
  void Resize(Bitmap bitmap);

  std::unique_ptr<PictureData> data_;
};

}  // namespace quarnix
