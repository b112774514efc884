/*
 * Plays a recipe into one stereo mix and finishes it for writing. An effect lays the notes of its
 * layers out in time; a song renders each track by itself and then adds them up. Both then take
 * the same path: reverb, removal of rumble, settling of the end, and mastering last, so that the
 * level is set on what will really be heard.
 */
#include "synth/Performer.h"

#include <map>
#include <utility>

#include "synth/Studio.h"

namespace quarnix::synth {
namespace {

constexpr double kEffectWindow = 0.1;
constexpr double kSongWindow = 2;
constexpr int kBeatsPerBar = 4;
constexpr double kEchoBeats = 0.75;
/// The share of its written length that a note is held, so that repeated notes stay apart.
constexpr double kArticulation = 0.92;

Stereo PlayTrack(const Track& track, double beatSeconds) {
  const double barSeconds = beatSeconds * kBeatsPerBar;
  // A song has thousands of notes but only dozens of different ones.
  std::map<std::pair<int, std::size_t>, Stereo> played;
  Stereo sound;
  for (const Note& note : track.notes) {
    const double seconds = note.length * barSeconds * kArticulation;
    // The key holds the length in samples, so lengths that differ only by rounding share a
    // rendering. Gain stays out of it and is applied when the note is mixed in.
    const auto [entry, isNew] = played.try_emplace({note.pitch, SamplesIn(seconds)});
    if (isNew) entry->second = PlayNote(track.instrument, note.pitch, float(seconds));
    sound.Add(entry->second, SamplesIn(note.start * barSeconds), note.gain, track.pan);
  }
  // Comes before the pump, so that the echoes are pumped along with the notes.
  if (track.echo > 0) sound.Add(Echo(sound, beatSeconds * kEchoBeats), 0, track.echo);
  if (track.pump > 0) Pump(sound, beatSeconds, track.pump);
  return sound;
}

}  // namespace

Stereo Perform(const Effect& effect) {
  Stereo mix;
  for (const Layer& layer : effect.layers) {
    float start = layer.at;
    for (const int pitch : layer.pitches) {
      mix.Add(PlayNote(layer.instrument, pitch, layer.seconds), SamplesIn(start));
      start += layer.step;
    }
  }
  if (effect.reverb > 0) mix.Add(Reverb(mix), 0, effect.reverb);
  RemoveRumble(mix);
  TrimTail(mix);
  Master(mix, effect.level, kEffectWindow);
  return mix;
}

Stereo Perform(const Song& song) {
  const double beatSeconds = 60.0 / song.bpm;
  // `hall` gathers the tracks by their own reverb shares, so a single reverb serves the whole
  // song.
  Stereo mix, hall;
  for (const Track& track : song.tracks) {
    const Stereo sound = PlayTrack(track, beatSeconds);
    mix.Add(sound);
    hall.Add(sound, 0, track.reverb);
  }
  mix.Add(Reverb(hall));
  RemoveRumble(mix);
  if (song.loop) {
    // The length comes from the written bars, not from the mix, which rings on past them: 8 bars
    // at 120 beats a minute are 16 seconds. The reverb is already in, so its tail is folded too.
    FoldIntoLoop(mix, SamplesIn(song.bars * kBeatsPerBar * beatSeconds));
  } else {
    TrimTail(mix);
  }
  Master(mix, song.level, kSongWindow);
  return mix;
}

}  // namespace quarnix::synth
