#pragma once

#include <memory>

#include "engine/graphics/Picture.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

/// A picture whose pixels change, such as a video's frame. Its handle must not outlive it.
class PixelPicture {
 public:
  PixelPicture();
  ~PixelPicture();

  /// The pixels to write the next frame into. They are sent to the display when next drawn.
  Bitmap& Edit(int width, int height);

  /// Empty until the first edit.
  Picture GetPicture() const;

 private:
  std::unique_ptr<PictureData> data_;
};

}  // namespace quarnix
