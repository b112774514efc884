#pragma once

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <string>

#include "engine/ports/Bitmap.h"
#include "host/Owned.h"

namespace quarnix::intro {

/// Compresses frames into an Ogg file in memory.
class TheoraWriter {
 public:
  /// Width and height are multiples of 16. Quality runs from 0 to 63.
  TheoraWriter(int width, int height, int framesPerSecond, int quality);
  TheoraWriter(const TheoraWriter&) = delete;
  ~TheoraWriter() { ogg_stream_clear(&stream_); }

  void Add(const Bitmap& frame, bool isLast);
  const std::string& Bytes() const { return bytes_; }

 private:
  void Flush();

  Owned<th_enc_ctx, th_encode_free> encoder_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace quarnix::intro
