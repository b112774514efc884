#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnix {

/// What a clip can move on a part.
enum Channel : std::uint8_t {
  kChannelX,
  kChannelY,
  kChannelAngle,
  kChannelScaleX,
  kChannelScaleY,
  kChannelAlpha
};

/// A part's value on every channel.
using PartPose = std::array<float, 6>;

/// A smooth line through keys that never overshoots one.
class Keyframes {
 public:
  struct Key {
    float fraction, value, slope = 0;
  };

  /// Throws unless there are keys and they ascend. A looping line keeps its pace across the seam.
  Keyframes(std::vector<Key> keys, bool loop);

  float operator()(float fraction) const {
    if (fraction <= keys_.front().fraction) return keys_.front().value;
    if (fraction >= keys_.back().fraction) return keys_.back().value;
    const Key* to = &keys_[1];
    while (to->fraction < fraction) ++to;
    const Key& from = to[-1];
    const float span = to->fraction - from.fraction, t = (fraction - from.fraction) / span, rest = 1 - t;
    return from.value + (to->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slope * rest - to->slope * t);
  }

 private:
  std::vector<Key> keys_;
};

/// One movement of a figure, by the names of its parts.
struct Clip {
  struct Line {
    std::string part;
    Channel channel;
    Keyframes keys;
  };

  std::string name;
  float seconds = 1;
  bool loop = false;
  std::vector<Line> lines;
};

/// Reads a file of assets/art/clips. Throws if it is malformed.
std::vector<Clip> ParseClips(std::string_view json);

}  // namespace quarnix
