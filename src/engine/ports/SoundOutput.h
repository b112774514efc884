#pragma once

#include <optional>
#include <string_view>

namespace quarnix {

/// The game's sounds, and a fixed number of channels that play one of them each.
class SoundOutput {
 public:
  static constexpr int kChannels = 32;

  virtual ~SoundOutput() = default;

  /// The length of a sound, or nothing if there is none of that name.
  virtual std::optional<float> Seconds(std::string_view sound) = 0;

  /// Replaces whatever the channel plays. Gains run from 0 to 1.
  virtual void Play(int channel, std::string_view sound, float gain, bool loop) = 0;
  virtual void SetGain(int channel, float gain) = 0;
  virtual void Stop(int channel) = 0;

  /// Holds every channel where it is.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace quarnix
