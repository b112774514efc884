/*
 * Assigns voices to a fixed set of output channels and works out their gains. Start picks a
 * channel and records the voice with the time, and that record later answers IsPlaying and tells
 * RefreshGains what to update. The output does not report back: a channel counts as free once the
 * clock passes its clip's length. AudioClips point at entries of `clips_`, which are not removed
 * while the mixer lives.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace quarnix {

AudioClip::AudioClip(std::string_view name) : data_(&GetAudio().FindClip(name)) {}

Audio::~Audio() {
  for (const Channel& channel : channels_) {
    if (channel.voice.source) output_.Stop(NumberOf(channel));
  }
  output_.SetPaused(false);
}

const AudioClipData& Audio::FindClip(std::string_view name) {
  if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
  const std::optional<float> seconds = output_.Seconds(name);
  if (!seconds) Fatal("There is no sound \"{}\"", name);
  return clips_.emplace(name, AudioClipData{std::string(name), *seconds}).first->second;
}

void Audio::SetLevel(AudioGroup group, float decibels) {
  levels_[std::size_t(group)] = decibels;
  RefreshGains();
}

void Audio::Start(const Voice& voice) {
  // Null when the clip is empty or no channel may give way; the sound is then dropped.
  Channel* channel = voice.clip ? ChooseChannel(voice.clip) : nullptr;
  if (!channel) return;
  *channel = {voice, time_.Now(TimeBase::Real)};
  output_.Play(NumberOf(*channel), voice.clip.Name(), GainOf(voice), voice.loop);
}

void Audio::Stop(const AudioSource& source, bool includingOneShots) {
  for (Channel& channel : channels_) {
    if (channel.voice.source != &source || (channel.voice.oneShot && !includingOneShots)) continue;
    output_.Stop(NumberOf(channel));
    channel = {};
  }
}

bool Audio::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(channels_,
                             [&](const Channel& c) { return c.voice.source == &source && IsBusy(c); });
}

void Audio::RefreshGains() {
  for (const Channel& channel : channels_) {
    if (IsBusy(channel)) output_.SetGain(NumberOf(channel), GainOf(channel.voice));
  }
}

bool Audio::IsBusy(const Channel& channel) const {
  const Voice& voice = channel.voice;
  // A loop stays busy until it is stopped or replaced. GainOf reads through `source` while the
  // channel is busy, so the pointer must stay valid that long.
  return voice.source && (voice.loop || time_.Now(TimeBase::Real) < channel.startTime + voice.clip.Seconds());
}

Audio::Channel* Audio::ChooseChannel(AudioClip clip) {
  const auto end = [](const Channel& channel) { return channel.startTime + channel.voice.clip.Seconds(); };
  const auto keepFirstToEnd = [&end](Channel*& kept, Channel& channel) {
    if (!kept || end(channel) < end(*kept)) kept = &channel;
  };
  Channel *idle = nullptr, *copy = nullptr, *oneShot = nullptr;
  int copies = 0;
  for (Channel& channel : channels_) {
    if (!IsBusy(channel)) {
      idle = &channel;
    } else if (channel.voice.clip == clip) {
      ++copies;
      keepFirstToEnd(copy, channel);
    } else if (channel.voice.oneShot) {
      keepFirstToEnd(oneShot, channel);
    }
  }
  // With four copies playing, a fifth replaces the one that ends first, even if a channel is idle.
  if (copies >= kMostCopies) return copy;
  // Falls back from an idle channel to the one-shot of another clip that ends first, then to a
  // copy of this clip, then to null.
  return idle ? idle : oneShot ? oneShot : copy;
}

float Audio::GainOf(const Voice& voice) const {
  const float level = Level(voice.source->group);
  if (level <= kSilence) return 0;
  // 20 decibels down is a factor of 0.1, so volumes of 0.5 and 0.8 at -20 give 0.04. A level above
  // 0 cannot lift the result past 1.
  return Clamp01(voice.volume * voice.source->Volume() * std::pow(10.0f, level / 20));
}

}  // namespace quarnix
