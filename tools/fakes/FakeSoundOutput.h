#pragma once

#include <array>
#include <map>
#include <string>

#include "host/audio/SoundFolder.h"

namespace quarnix {

/// Knows the game's real sounds, and notes what it is asked to play.
struct FakeSoundOutput final : SoundOutput {
  struct Channel {
    /// Empty once stopped; a sound that has run out stays.
    std::string sound;
    float gain = 0;
    bool loop = false;
  };

  std::array<Channel, kChannels> channels;
  /// How often each sound has been started.
  std::map<std::string, int, std::less<>> plays;
  bool paused = false;
  SoundFolder sounds;

  /// The gain of a channel that holds the sound, or nothing if none does.
  std::optional<float> GainOf(std::string_view sound) const {
    for (const Channel& channel : channels) {
      if (channel.sound == sound) return channel.gain;
    }
    return std::nullopt;
  }

  std::optional<float> Seconds(std::string_view sound) override { return sounds.Seconds(sound); }
  void Play(int channel, std::string_view sound, float gain, bool loop) override {
    channels.at(std::size_t(channel)) = {std::string(sound), gain, loop};
    ++plays[std::string(sound)];
  }
  void SetGain(int channel, float gain) override { channels.at(std::size_t(channel)).gain = gain; }
  void Stop(int channel) override { channels.at(std::size_t(channel)) = {}; }
  void SetPaused(bool isPaused) override { paused = isPaused; }
};

}  // namespace quarnix
