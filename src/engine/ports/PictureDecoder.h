#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ports/Bitmap.h"

namespace quarnix {

struct DecodedPicture {
  bool done = false;
  /// Nothing when the bytes hold no picture that the rasterizer can decode. The owner may take it.
  std::optional<Bitmap> bitmap = std::nullopt;
};

/// Decodes PNG and JPEG files as the rasterizer does, but never on the frame. Whoever asks keeps the reply
/// and looks at it once it is done, so nothing is ever called back on an owner that has gone.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  /// The decode runs whether or not the reply is kept.
  virtual std::shared_ptr<DecodedPicture> Decode(std::string bytes) = 0;
  /// Replies become done here and nowhere else, and never at the call that asked for them.
  virtual void Poll() = 0;
};

}  // namespace quarnix
