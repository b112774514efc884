#pragma once

#include <memory>
#include <string_view>

#include "engine/ports/Bitmap.h"

namespace quarnix {

struct VideoFormat {
  int width = 0, height = 0;
  int frameCount = 0;
  double framesPerSecond = 0;

  double Seconds() const { return frameCount / framesPerSecond; }
};

/// The pictures of one video file, of which there is at least one.
class Video {
 public:
  virtual ~Video() = default;

  virtual const VideoFormat& Format() const = 0;

  /// Fills a bitmap of the video's size. Going forwards is cheapest. A damaged frame repeats the one before
  /// it.
  virtual void ReadFrame(int frame, Bitmap& target) = 0;
};

class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Nothing unless the bytes hold a video of a sensible size and rate. They need not be trusted. It may be
  /// called from the picture decoder's jobs, and the video then used on the main thread.
  virtual std::unique_ptr<Video> Open(std::string_view bytes) = 0;
};

}  // namespace quarnix
