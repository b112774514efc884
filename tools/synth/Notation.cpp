/*
 * Turns the text of a recipe into pitches, chords and timed notes. Text is split into words, each
 * word is parsed from its letter onwards, and whatever does not fit throws an error that quotes
 * it. `ParsePart` brings these together: it walks the chords bar by bar, repeats the written bars
 * under them, and reads each step against the chord of its bar.
 */
#include "synth/Notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

namespace quarnix::synth {
namespace {

constexpr int kOctave = 12;
constexpr int kDrumPitch = 60;
constexpr float kSoftHit = 0.45f;
/// Roots from here up drop an octave, so that a progression stays in one register.
constexpr int kFirstLowRoot = 9;

// Empty words are dropped, so doubled separators do no harm. The words are views into `text` and
// must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    if (end > 0) words.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

[[noreturn]] void Reject(std::string_view kind, std::string_view text) {
  throw std::runtime_error("\"" + std::string(text) + "\" is not a " + std::string(kind));
}

/// A letter with its sharp or flat as semitones above C, and the text after it.
std::pair<int, std::string_view> TakeLetter(std::string_view name) {
  // The place of a letter in this string is its semitone, with spaces for the black keys: C is 0,
  // E is 4, F is 5 and B is 11.
  constexpr std::string_view kScale = "C D EF G A B";
  const std::size_t semitone = name.empty() ? kScale.npos : kScale.find(name.front());
  if (semitone == kScale.npos) Reject("note", name);
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  return {int(semitone) + accidental, name.substr(accidental == 0 ? 0 : 1)};
}

// The whole suffix has to match a kind. "Am" has root 9, which drops to -3, so its tones are -3, 0
// and 4; in octave 4 they become 57, 60 and 64.
Chord ParseChord(std::string_view name) {
  const std::array<std::pair<std::string_view, Chord>, 7> kinds{{{"", {0, 4, 7}},
                                                                 {"m", {0, 3, 7}},
                                                                 {"7", {0, 4, 7, 10}},
                                                                 {"m7", {0, 3, 7, 10}},
                                                                 {"maj7", {0, 4, 7, 11}},
                                                                 {"sus", {0, 5, 7}},
                                                                 {"dim", {0, 3, 6}}}};
  const auto [root, suffix] = TakeLetter(name);
  // Copies each entry, so the tones can be shifted in place and returned.
  for (auto [kind, chord] : kinds) {
    if (kind != suffix) continue;
    for (int& tone : chord) tone += root < kFirstLowRoot ? root : root - kOctave;
    return chord;
  }
  Reject("chord", name);
}

std::vector<int> PitchesOf(std::string_view step, Chord chord, int octave) {
  for (int& tone : chord) tone += (octave + 1) * kOctave;
  if (step == ".") return {};
  if (step == "x" || step == "o") return {kDrumPitch};
  if (step == "*") return chord;
  if (step.size() == 1 && step[0] >= '1' && step[0] <= '9') {
    constexpr int kTriad = 3;
    const int index = step[0] - '1';
    // Digits climb through the first three tones and go on an octave higher. Over C in octave 4,
    // "5" has index 4, the second tone 64 plus 12, so 76. The fourth tone of a seventh chord
    // sounds only through "*".
    return {chord[std::size_t(index % kTriad)] + index / kTriad * kOctave};
  }
  return {ParsePitch(step)};
}

}  // namespace

int ParsePitch(std::string_view name) {
  const auto [semitone, octave] = TakeLetter(name);
  // Just one digit is taken, so names run from octave 0 to 9, and a minus sign or a second digit
  // is rejected.
  if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) Reject("note", name);
  return semitone + (octave[0] - '0' + 1) * kOctave;
}

std::vector<int> ParsePitches(std::string_view names) {
  std::vector<int> pitches;
  for (const std::string_view name : Split(names, ' ')) pitches.push_back(ParsePitch(name));
  return pitches;
}

std::vector<Chord> ParseChords(std::string_view names) {
  std::vector<Chord> chords;
  for (const std::string_view name : Split(names, ' ')) chords.push_back(ParseChord(name));
  return chords;
}

std::vector<Note> ParsePart(std::string_view text, const std::vector<Chord>& chords, int octave) {
  const auto bars = Split(text, '|');
  // The written bars have to repeat a whole number of times: 2 bars over 8 chords play four times,
  // while 3 bars are rejected.
  if (bars.empty() || chords.size() % bars.size() != 0) Reject("part that fits its section", text);

  std::vector<Note> notes;
  std::size_t firstHeld = 0;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const auto steps = Split(bars[bar % bars.size()], ' ');
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const double length = 1.0 / double(steps.size());
      if (steps[i] == "-") {
        // Lengthens every note of the last step that was not "-", so a whole chord is held
        // together. It reaches across a bar line and adds the step length of the bar it stands in.
        // After a rest there is nothing to hold.
        for (std::size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += length;
        continue;
      }
      // Set before the step's notes are added; a rest adds none and so ends what was held.
      firstHeld = notes.size();
      for (const int pitch : PitchesOf(steps[i], chords[bar], octave)) {
        notes.push_back({pitch, double(bar) + double(i) * length, length, steps[i] == "o" ? kSoftHit : 1});
      }
    }
  }
  return notes;
}

}  // namespace quarnix::synth
