#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/ports/PictureDecoder.h"

namespace quarnix {

class Rasterizer;

/// Decodes with the rasterizer, and does the other jobs, on a thread of its own, one after another. The
/// thread sees only the jobs, starts with the first of them, and is joined when the decoder goes, which
/// forgets the jobs that it has not started.
class ThreadedPictureDecoder final : public PictureDecoder {
 public:
  explicit ThreadedPictureDecoder(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}
  ThreadedPictureDecoder(const ThreadedPictureDecoder&) = delete;
  ThreadedPictureDecoder& operator=(const ThreadedPictureDecoder&) = delete;
  ~ThreadedPictureDecoder() override;

  std::shared_ptr<DecodedPicture> Decode(std::string bytes) override;
  void Carry(std::shared_ptr<OffFrameJob> job) override;
  void Poll() override;

 private:
  void Work();

  Rasterizer& rasterizer_;

  std::mutex mutex_;
  std::condition_variable wake_;
  /// In the order asked, which is the order in which they are done.
  std::deque<std::shared_ptr<OffFrameJob>> waiting_, finished_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quarnix
