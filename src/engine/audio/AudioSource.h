#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quarnix {

enum class AudioGroup : std::uint8_t { Effects, Music };

/// Plays a clip of its own and any number of one-shots, in real time, while it is active and enabled.
class AudioSource : public Component {
 public:
  AudioClip clip;
  AudioGroup group = AudioGroup::Effects;
  bool loop = false;
  bool playOnEnable = false;

  /// Starts `clip` from its beginning.
  void Play();
  /// Plays over whatever else is playing, at `volume` times the source's own.
  void PlayOneShot(AudioClip oneShot, float volume = 1);
  /// Stops one-shots too.
  void Stop();
  /// One-shots count.
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);

 private:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

  float volume_ = 1;
};

}  // namespace quarnix
