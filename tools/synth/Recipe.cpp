/*
 * Reads a recipe and the shared band of instruments from JSON and builds an effect or a song. Each
 * object is wrapped in `Fields`, whose entries are removed as they are read, so that whatever is
 * left at the end is reported as unknown. Fields that are absent keep the defaults of the structs.
 * For a song, the tracks are set up first, then the sections are laid end to end and their parts
 * are added to the tracks by name.
 */
#include "synth/Recipe.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace quarnix::synth {
namespace {

using Json = nlohmann::json;

constexpr int kMiddleOctave = 4;

Json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return Json::parse(file);
}

/// The fields of an object, each taken once, so that a misspelt one is noticed.
class Fields {
 public:
  explicit Fields(Json object) : rest_(std::move(object)) {}

  /// Null when the field is absent.
  Json Take(const std::string& key) {
    // A field that is written as null reads the same as one that is absent.
    Json value = rest_.value(key, Json());
    rest_.erase(key);
    return value;
  }

  template <class T>
  void Read(const std::string& key, T& target) {
    if (const Json value = Take(key); !value.is_null()) Convert(value, target);
  }

  void ExpectNoMore() const {
    if (!rest_.empty()) throw std::runtime_error("unknown field \"" + rest_.begin().key() + "\"");
  }

 private:
  template <class T>
  static void Convert(const Json& value, T& target) {
    // Serves the types that the library converts by itself; the overloads below win for their own
    // types.
    value.get_to(target);
  }
  static void Convert(const Json& value, Wobble& target) { target = {value.at(0), value.at(1)}; }
  static void Convert(const Json& value, Modulator& target) {
    target = {value.at(0), value.at(1), value.at(2)};
  }
  static void Convert(const Json& value, std::optional<Sweep>& target) {
    // A lone number stands for both ends, so 800 becomes a sweep from 800 to 800, which stays put.
    // Without a third entry the sweep takes the whole note.
    const Json ends = value.is_array() ? value : Json{value, value};
    target = Sweep{ends.at(0), ends.at(1), ends.size() > 2 ? ends[2].get<float>() : 0};
  }
  static void Convert(const Json& value, Wave& target) {
    // The order has to follow `Wave`, because the place of the name is cast to it.
    constexpr std::array kNames{"sine", "triangle", "saw", "square", "pulse", "noise"};
    const auto name = std::ranges::find(kNames, value.get<std::string>());
    if (name == kNames.end()) throw std::runtime_error("unknown wave " + value.dump());
    target = Wave(name - kNames.begin());
  }

  Json rest_;
};

Patch ReadPatch(Fields fields) {
  Patch patch;
  fields.Read("wave", patch.wave);
  fields.Read("gain", patch.gain);
  fields.Read("hz", patch.hz);
  fields.Read("transpose", patch.transpose);
  fields.Read("detune", patch.detune);
  fields.Read("attack", patch.attack);
  fields.Read("decay", patch.decay);
  fields.Read("sustain", patch.sustain);
  fields.Read("release", patch.release);
  fields.Read("fm", patch.fm);
  fields.Read("vibrato", patch.vibrato);
  fields.Read("tremolo", patch.tremolo);
  fields.Read("lowpass", patch.lowpass);
  fields.Read("bandpass", patch.bandpass);
  fields.Read("highpass", patch.highpass);
  fields.Read("resonance", patch.resonance);
  fields.Read("drive", patch.drive);
  fields.ExpectNoMore();
  return patch;
}

/// A member of the band, scaled by the field "gain".
Instrument ReadInstrument(Fields& fields, const Json& band, const std::string& name) {
  float gain = 1;
  fields.Read("gain", gain);
  Instrument instrument;
  // The gain multiplies each patch's own: 0.5 on a patch of 0.8 gives 0.4. A name that the band
  // lacks throws.
  for (const Json& patch : band.at(name)) instrument.emplace_back(ReadPatch(Fields(patch))).gain *= gain;
  return instrument;
}

Layer ReadLayer(Fields fields, const Json& band) {
  Layer layer;
  std::string notes = "C4", instrument;
  fields.Read("at", layer.at);
  fields.Read("seconds", layer.seconds);
  fields.Read("step", layer.step);
  fields.Read("notes", notes);
  fields.Read("instrument", instrument);
  layer.pitches = ParsePitches(notes);
  if (instrument.empty()) {
    // Without an instrument, the layer's remaining fields are themselves the patch. `ReadPatch`
    // gets a copy of them and does the check for unknown ones, so none is needed here.
    layer.instrument = {ReadPatch(fields)};
  } else {
    // Takes "gain" out of the same `fields`, so it has to run before the check. Other patch fields
    // beside a named instrument are refused.
    layer.instrument = ReadInstrument(fields, band, instrument);
    fields.ExpectNoMore();
  }
  return layer;
}

Effect ReadEffect(Fields fields, const Json& band) {
  Effect effect;
  fields.Read("level", effect.level);
  fields.Read("reverb", effect.reverb);
  for (const Json& layer : fields.Take("layers")) effect.layers.push_back(ReadLayer(Fields(layer), band));
  fields.ExpectNoMore();
  return effect;
}

/// The sections in playing order, each with the parts that it borrows through "like" filled in.
std::vector<Json> Arrange(const Json& order, const Json& sections) {
  std::vector<Json> arrangement;
  for (const Json& name : order) {
    const Json& own = sections.at(name.get<std::string>());
    // Borrowing goes one level deep: a "like" in the borrowed section is not followed, and is
    // erased with the section's own.
    Json section = own.contains("like") ? sections.at(own["like"].get<std::string>()) : Json::object();
    // The section's own parts replace the borrowed ones, and a part set to null is dropped from
    // the result.
    section.merge_patch(own);
    section.erase("like");
    arrangement.push_back(std::move(section));
  }
  return arrangement;
}

Song ReadSong(Fields fields, const Json& band) {
  Song song;
  fields.Read("level", song.level);
  fields.Read("bpm", song.bpm);
  fields.Read("loop", song.loop);
  const Json tracks = fields.Take("tracks");
  const std::vector<Json> arrangement = Arrange(fields.Take("order"), fields.Take("sections"));
  fields.ExpectNoMore();

  std::map<std::string, std::pair<std::size_t, int>> placeAndOctave;
  for (const auto& [name, settings] : tracks.items()) {
    Fields own(settings);
    Track track;
    // A track plays the instrument of its own name unless it names another, so two tracks can
    // share one.
    std::string instrument = name;
    int octave = kMiddleOctave;
    own.Read("instrument", instrument);
    own.Read("octave", octave);
    own.Read("pan", track.pan);
    own.Read("reverb", track.reverb);
    own.Read("echo", track.echo);
    own.Read("pump", track.pump);
    track.instrument = ReadInstrument(own, band, instrument);
    own.ExpectNoMore();
    // Taken before the track is added, when the size is still the index that it will have.
    placeAndOctave[name] = {song.tracks.size(), octave};
    song.tracks.push_back(std::move(track));
  }

  for (const Json& section : arrangement) {
    const std::vector<Chord> chords = ParseChords(section.at("chords").get<std::string>());
    for (const auto& [name, part] : section.items()) {
      if (name == "chords") continue;
      if (!placeAndOctave.contains(name)) throw std::runtime_error("unknown track \"" + name + "\"");
      const auto [place, octave] = placeAndOctave[name];
      for (Note note : ParsePart(part.get<std::string>(), chords, octave)) {
        // Parts count from the start of their section. After a first section of 4 bars, a note at
        // 0.5 in the second lands at 4.5.
        note.start += song.bars;
        song.tracks[place].notes.push_back(note);
      }
    }
    // Moves on only after all parts of the section are placed, since they share one start.
    song.bars += double(chords.size());
  }
  return song;
}

}  // namespace

Recipe ReadRecipe(const std::filesystem::path& path) {
  // Looked up beside the recipe and read for every one, so the file has to exist even if no
  // instrument is named.
  const Json band = ReadJson(path.parent_path() / "instruments" / "band.json");
  const Json recipe = ReadJson(path);
  // The tempo alone tells a song from an effect. A song that lacks it is read as an effect and
  // fails on its first unknown field.
  if (recipe.contains("bpm")) return ReadSong(Fields(recipe), band);
  return ReadEffect(Fields(recipe), band);
}

}  // namespace quarnix::synth
