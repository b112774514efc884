#pragma once

#include <filesystem>
#include <variant>
#include <vector>

#include "synth/Instrument.h"
#include "synth/Notation.h"

namespace quarnix::synth {

/// One strand of an effect: a note, or a run of notes `step` seconds apart.
struct Layer {
  Instrument instrument;
  std::vector<int> pitches;
  float at = 0, seconds = 0.2f, step = 0;
};

struct Effect {
  float level = -18;  ///< Decibels below full scale of the loudest tenth of a second.
  float reverb = 0;
  std::vector<Layer> layers;
};

/// One player of a song, with every note of the whole arrangement.
struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float pan = 0, reverb = 0, echo = 0, pump = 0;
};

struct Song {
  float level = -16;  ///< Decibels below full scale of the loudest two seconds.
  float bpm = 120;
  bool loop = true;
  double bars = 0;
  std::vector<Track> tracks;
};

using Recipe = std::variant<Effect, Song>;

/// Reads a recipe, with the instruments of instruments/band.json beside it. Throws on anything it does not
/// know.
Recipe ReadRecipe(const std::filesystem::path& path);

}  // namespace quarnix::synth
