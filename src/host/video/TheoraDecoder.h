#pragma once

#include "engine/ports/VideoDecoder.h"

namespace quarnix {

/// Reads the first Theora stream of an Ogg file.
class TheoraDecoder final : public VideoDecoder {
 public:
  static constexpr int kLongestSide = 2048;
  static constexpr double kSlowestRate = 1, kFastestRate = 120;
  /// Frames after these are left out.
  static constexpr int kMostFrames = 36000;

  std::unique_ptr<Video> Open(std::string_view bytes) override;
};

}  // namespace quarnix
