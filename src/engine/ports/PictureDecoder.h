#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/ports/Bitmap.h"

namespace quarnix {

class Rasterizer;

/// Work that would hold a frame up, such as reading a large file and making something of it. The decoder
/// does it in turn with its pictures, away from the frame.
class OffFrameJob {
 public:
  virtual ~OffFrameJob() = default;

  /// Away from the frame, and never at the same time as another job. It may use what it holds and, of the
  /// ports, the data folder, the rasterizer's decode and the video decoder's opening, but nothing else of the
  /// application, which may have gone by then.
  virtual void Run() = 0;

  /// Set by the decoder's poll, once what `Run` made may be looked at.
  bool done = false;
};

struct DecodedPicture : OffFrameJob {
  /// Nothing when the bytes hold no picture that the rasterizer can decode. The owner may take it.
  std::optional<Bitmap> bitmap = std::nullopt;
};

/// The job of a decoder's picture.
class PictureJob final : public DecodedPicture {
 public:
  PictureJob(Rasterizer& rasterizer, std::string bytes) : rasterizer_(rasterizer), bytes_(std::move(bytes)) {}

  /// Lets the bytes go once they are decoded.
  void Run() override;

 private:
  Rasterizer& rasterizer_;
  std::string bytes_;
};

/// Decodes PNG and JPEG files as the rasterizer does, and does other jobs, but never on the frame. Whoever
/// asks keeps the reply and looks at it once it is done, so nothing is ever called back on an owner that has
/// gone.
class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  /// The decode runs whether or not the reply is kept.
  virtual std::shared_ptr<DecodedPicture> Decode(std::string bytes) = 0;
  /// After the pictures and jobs asked for before it. A job that has not started when the decoder goes is
  /// forgotten, so it may only do what can be lost, such as keeping a cache.
  virtual void Carry(std::shared_ptr<OffFrameJob> job) = 0;
  /// Replies become done here and nowhere else, and never at the call that asked for them.
  virtual void Poll() = 0;
};

}  // namespace quarnix
