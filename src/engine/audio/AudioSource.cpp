/*
 * Plays a source's own clip and its one-shots through the shared mixer, which keeps track of what
 * is still sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace quarnix {

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // The source's own clip restarts instead of overlapping itself, while its one-shots go on.
  GetAudio().Stop(*this, /*includingOneShots=*/false);
  GetAudio().Start({.source = this, .clip = clip, .loop = loop});
}

void AudioSource::PlayOneShot(AudioClip oneShot, float volume) {
  if (IsActiveAndEnabled())
    GetAudio().Start({.source = this, .clip = oneShot, .volume = volume, .oneShot = true});
}

void AudioSource::Stop() { GetAudio().Stop(*this, /*includingOneShots=*/true); }

bool AudioSource::IsPlaying() const { return GetAudio().IsPlaying(*this); }

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  // With nothing playing, the stored volume is enough, as the next start reads it.
  if (IsPlaying()) GetAudio().RefreshGains();
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

}  // namespace quarnix
