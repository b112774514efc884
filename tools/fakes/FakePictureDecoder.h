#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/PictureDecoder.h"

namespace quarnix {

class Rasterizer;

/// Decodes with the rasterizer, and does the other jobs, at the next poll, which is at the start of the next
/// frame, on the caller's thread.
class FakePictureDecoder final : public PictureDecoder {
 public:
  explicit FakePictureDecoder(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}

  /// How many pictures have been asked for.
  int asked = 0;
  /// How many other jobs.
  int carried = 0;

  std::shared_ptr<DecodedPicture> Decode(std::string bytes) override {
    ++asked;
    auto reply = std::make_shared<PictureJob>(rasterizer_, std::move(bytes));
    waiting_.push_back(reply);
    return reply;
  }
  void Carry(std::shared_ptr<OffFrameJob> job) override {
    ++carried;
    waiting_.push_back(std::move(job));
  }
  void Poll() override {
    for (const std::shared_ptr<OffFrameJob>& job : std::exchange(waiting_, {})) {
      job->Run();
      job->done = true;
    }
  }
  /// As a decoder does that goes with its process.
  void ForgetWaiting() { waiting_.clear(); }

 private:
  Rasterizer& rasterizer_;
  std::vector<std::shared_ptr<OffFrameJob>> waiting_;
};

}  // namespace quarnix
