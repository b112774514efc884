#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/ports/SoundOutput.h"

namespace quarnix {

class AudioSource;
class Time;
enum class AudioGroup : std::uint8_t;

/// The mixer: it shares the output's channels among the audio sources and keeps a level for each group.
/// It follows what plays by the clock, so that the game behaves the same with and without a sound device.
class Audio {
 public:
  /// At or below this many decibels a group is silent.
  static constexpr float kSilence = -80;
  /// One more copy of a clip takes the place of the oldest.
  static constexpr int kMostCopies = 4;

  struct Voice {
    const AudioSource* source = nullptr;
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    /// One-shots overlap, and give way when every channel is busy. A source's own clip does neither.
    bool oneShot = false;
  };

  Audio(SoundOutput& output, const Time& time) : output_(output), time_(time) {}
  Audio(const Audio&) = delete;
  ~Audio();

  const AudioClipData& FindClip(std::string_view name);

  float Level(AudioGroup group) const { return levels_[std::size_t(group)]; }
  void SetLevel(AudioGroup group, float decibels);
  void SetPaused(bool paused) { output_.SetPaused(paused); }

  void Start(const Voice& voice);
  void Stop(const AudioSource& source, bool includingOneShots);
  bool IsPlaying(const AudioSource& source) const;
  /// Sends the sources' volumes and the groups' levels to the output.
  void RefreshGains();

 private:
  struct Channel {
    Voice voice;
    double startTime = 0;
  };

  bool IsBusy(const Channel& channel) const;
  Channel* ChooseChannel(AudioClip clip);
  int NumberOf(const Channel& channel) const { return int(&channel - channels_.data()); }
  float GainOf(const Voice& voice) const;

  SoundOutput& output_;
  const Time& time_;
  std::map<std::string, AudioClipData, std::less<>> clips_;
  std::array<Channel, SoundOutput::kChannels> channels_;
  std::array<float, 2> levels_{};
};

/// The mixer of the running application.
Audio& GetAudio();

}  // namespace quarnix
