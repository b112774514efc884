#pragma once

#include <string_view>
#include <vector>

namespace quarnix::synth {

/// A note of a part, placed in bars from the start of its section.
struct Note {
  int pitch = 0;
  double start = 0, length = 0;
  float gain = 1;
};

/// The pitches of a chord, as semitones above C, from its root upwards.
using Chord = std::vector<int>;

/// "C4" is 60; "F#3" and "Bb5" are as a musician writes them.
int ParsePitch(std::string_view name);

/// Pitch names with spaces between them.
std::vector<int> ParsePitches(std::string_view names);

/// One chord to a bar, such as "Am F Cmaj7 G7".
std::vector<Chord> ParseChords(std::string_view names);

/// The notes of a part over a row of chords; the notation is described in assets/audio/README.md.
/// Chord tones are played in `octave`.
std::vector<Note> ParsePart(std::string_view text, const std::vector<Chord>& chords, int octave);

}  // namespace quarnix::synth
