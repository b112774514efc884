#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/ports/PictureDecoder.h"

namespace quarnix {

class Rasterizer;

/// Decodes with the rasterizer on a thread of its own, one picture after another. The thread sees only the
/// bytes and the pixels, starts with the first picture, and is joined when the decoder goes, which forgets
/// the pictures that it has not started.
class ThreadedPictureDecoder final : public PictureDecoder {
 public:
  explicit ThreadedPictureDecoder(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}
  ThreadedPictureDecoder(const ThreadedPictureDecoder&) = delete;
  ThreadedPictureDecoder& operator=(const ThreadedPictureDecoder&) = delete;
  ~ThreadedPictureDecoder() override;

  std::shared_ptr<DecodedPicture> Decode(std::string bytes) override;
  void Poll() override;

 private:
  void Work();

  Rasterizer& rasterizer_;
  /// In the order asked, which is the order in which they are decoded. Used on the main thread alone.
  std::deque<std::shared_ptr<DecodedPicture>> replies_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> waiting_;
  std::deque<std::optional<Bitmap>> decoded_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quarnix
