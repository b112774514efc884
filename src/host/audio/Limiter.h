#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace quarnix {

/// Turns the whole mix down at once when it would clip, and back up over a fifth of a second.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      peak_ = std::max({std::abs(sample), peak_ * kRelease, kCeiling});
      sample *= kCeiling / peak_;
    }
  }

 private:
  static constexpr float kRelease = 0.99995f;

  float peak_ = kCeiling;
};

}  // namespace quarnix
