#pragma once

#include <optional>
#include <vector>

#include "synth/Signal.h"

namespace quarnix::synth {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

/// A value that moves from one end to the other by equal ratios, as pitch is heard.
struct Sweep {
  float from = 0, to = 0;
  float seconds = 0;  ///< 0 takes the whole note.
};

struct Wobble {
  float hz = 0, depth = 0;
};

/// Phase modulation by a sine at `ratio` times the pitch: bells, metal and growls.
struct Modulator {
  float ratio = 1, depth = 0, decay = 1;
};

/// One oscillator with its envelope and filters. Times are seconds.
struct Patch {
  Wave wave = Wave::Sine;
  float gain = 1;
  std::optional<Sweep> hz;  ///< A pitch of its own, in place of the note's.
  float transpose = 0;      ///< Semitones.
  float detune = 0;         ///< Semitones between three stacked copies; 0 is one copy.
  float attack = 0.004f;
  float decay = 0.2f;  ///< The time in which the level falls by a factor of e towards `sustain`.
  float sustain = 0;
  float release = 0.03f;
  Modulator fm;
  Wobble vibrato;  ///< Depth in semitones.
  Wobble tremolo;  ///< Depth from 0 to 1.
  std::optional<Sweep> lowpass, bandpass, highpass;
  float resonance = 0.7f;
  float drive = 0;
};

/// Patches that sound together.
using Instrument = std::vector<Patch>;

/// One note held for `seconds`, and its release. Pitches are semitones, with middle C at 60.
Stereo PlayNote(const Instrument& instrument, int pitch, float seconds);

}  // namespace quarnix::synth
