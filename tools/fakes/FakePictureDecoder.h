#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/PictureDecoder.h"
#include "engine/ports/Rasterizer.h"

namespace quarnix {

/// Decodes with the rasterizer at the next poll, which is at the start of the next frame, on the caller's
/// thread.
class FakePictureDecoder final : public PictureDecoder {
 public:
  explicit FakePictureDecoder(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}

  /// How many pictures have been asked for.
  int asked = 0;

  std::shared_ptr<DecodedPicture> Decode(std::string bytes) override {
    ++asked;
    return waiting_.emplace_back(std::move(bytes), std::make_shared<DecodedPicture>()).second;
  }
  void Poll() override {
    for (auto& [bytes, reply] : std::exchange(waiting_, {})) {
      reply->bitmap = rasterizer_.Decode(bytes);
      reply->done = true;
    }
  }

 private:
  Rasterizer& rasterizer_;
  std::vector<std::pair<std::string, std::shared_ptr<DecodedPicture>>> waiting_;
};

}  // namespace quarnix
