#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphics/Picture.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

struct DecodedPicture;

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

  /// Becomes empty, and sends the picture in a PNG or JPEG file's bytes to be decoded away from the frame.
  /// False, and nothing is sent, if they hold none or one of more than `mostPixels`, which is known from
  /// their header.
  bool Decode(std::string bytes, std::int64_t mostPixels);
  /// Becomes empty, and waits for pixels that a job of the decoder's makes, such as one that also reads them.
  void Await(std::shared_ptr<DecodedPicture> decoding);
  /// Takes in the pixels that were sent for once they are back, which is at the earliest at the start of the
  /// next frame. False while they are on their way; the picture stays empty if they could not be decoded.
  bool Arrived();

  /// Empty until the first edit, or until decoded pixels have arrived.
  Picture GetPicture() const;

 private:
  void Resize(Bitmap bitmap);

  std::unique_ptr<PictureData> data_;
  std::shared_ptr<DecodedPicture> decoding_;
};

}  // namespace quarnix
