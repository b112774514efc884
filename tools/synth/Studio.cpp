/*
 * Effects and finishing steps that work on whole stereo buffers and keep no state between calls.
 * Reverb and Echo leave their input alone and return just the added sound, longer than the input,
 * for the caller to mix in. The others change the buffer in place. Master measures loudness before
 * it rounds peaks, so gain applied afterwards could lift them past the ceiling again.
 */
#include "synth/Studio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quarnix::synth {
namespace {

constexpr double kReverbSeconds = 2.5;
/// Lengths in samples with no common factor, so that the reflections never line up into a tone.
constexpr std::array<std::size_t, 8> kWalls{1171, 1327, 1459, 1601, 1777, 1949, 2111, 2293};
constexpr std::array<std::size_t, 3> kDiffusers{587, 373, 193};
constexpr std::size_t kEarSpacing = 37;
constexpr float kWallFeedback = 0.8f;
constexpr float kWallDamping = 0.35f;
constexpr float kDiffusion = 0.6f;
constexpr float kWallGain = 0.25f;

constexpr int kEchoes = 4;
constexpr float kEchoFeedback = 0.45f;
constexpr float kEchoWidth = 0.8f;

constexpr float kInaudible = -50;
constexpr double kFadeSeconds = 0.02;
constexpr float kKnee = 0.55f;
constexpr float kCeiling = 0.89f;

// Runs eight feedback delays side by side, sums them, then passes the sum through three all-pass
// delays in series, which blur the separate echoes. `offset` lengthens every delay, so the two
// ears get different reflections.
Mono Reflect(Mono input, std::size_t offset) {
  // Silence added at the end gives the reflections time to ring out.
  input.resize(input.size() + SamplesIn(kReverbSeconds));
  Mono output(input.size());
  for (const std::size_t wall : kWalls) {
    Mono line(wall + offset);
    float damped = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
      // The slot is read before it is overwritten, so it holds what went in one line length ago.
      float& slot = line[i % line.size()];
      output[i] += slot * kWallGain;
      // A low-pass inside the loop dulls each further reflection. The feedback factor must stay
      // below 1 for the tail to die away.
      damped = slot + (damped - slot) * kWallDamping;
      slot = input[i] + damped * kWallFeedback;
    }
  }
  for (const std::size_t diffuser : kDiffusers) {
    Mono line(diffuser + offset);
    for (std::size_t i = 0; i < output.size(); ++i) {
      float& slot = line[i % line.size()];
      const float fed = output[i] + slot * kDiffusion;
      output[i] = slot - fed * kDiffusion;
      slot = fed;
    }
  }
  return output;
}

float LoudestLevel(const Stereo& sound, std::size_t window) {
  const auto power = [&](std::size_t i) {
    return double(sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i]) / 2;
  };
  double sum = 0, loudest = 0;
  for (std::size_t i = 0; i < sound.Length(); ++i) {
    // A running sum avoids adding up the window again for each sample. Doubles keep the rounding
    // error of the repeated subtraction small.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, sum);
  }
  // Divides by the full window even if the sound is shorter, so a steady sound filling half of it
  // reads about 0.71 of its level.
  return float(std::sqrt(loudest / double(window)));
}

float RoundOff(float sample) {
  constexpr float kRoom = kCeiling - kKnee;
  const float excess = std::abs(sample) - kKnee;
  // The curve leaves the knee at slope 1, so there is no corner, and levels off at kCeiling: 0.5
  // is unchanged, while 1.0 becomes about 0.845.
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

Stereo Reverb(const Stereo& sound) {
  Stereo hall;
  hall.left = Reflect(sound.left, 0);
  hall.right = Reflect(sound.right, kEarSpacing);
  return hall;
}

Stereo Echo(const Stereo& sound, double seconds) {
  Stereo echoes;
  float gain = 1, pan = kEchoWidth;
  // The first repeat keeps full gain and leans right; the next are at 0.45, 0.2025 and about 0.09,
  // switching sides each time.
  for (int repeat = 1; repeat <= kEchoes; ++repeat, gain *= kEchoFeedback, pan = -pan) {
    echoes.Add(sound, SamplesIn(seconds * repeat), gain, pan);
  }
  return echoes;
}

void Pump(Stereo& sound, double beatSeconds, float depth) {
  constexpr float kDeepest = 0.04f, kRecovered = 0.6f;
  for (std::size_t i = 0; i < sound.Length(); ++i) {
    const double beats = double(i) / kSampleRate / beatSeconds;
    const auto phase = float(beats - std::floor(beats));
    // The dip deepens over the first 4% of the beat, which avoids a click, and recovers by 60%. At
    // phase 0.32 it is half, so a depth of 0.6 gives a gain of 0.7.
    const float dip = std::min(phase / kDeepest, (kRecovered - phase) / (kRecovered - kDeepest));
    const float gain = 1 - depth * std::max(dip, 0.0f);
    sound.left[i] *= gain;
    sound.right[i] *= gain;
  }
}

void RemoveRumble(Stereo& sound) {
  constexpr float kFollowRate = 0.003f;  // A corner at about 20 Hz.
  for (Mono* channel : {&sound.left, &sound.right}) {
    float offset = 0;
    for (float& sample : *channel) {
      // `offset` trails the slow part of the signal, and subtracting it leaves the rest.
      offset += (sample - offset) * kFollowRate;
      sample -= offset;
    }
  }
}

void FoldIntoLoop(Stereo& sound, std::size_t length) {
  for (std::size_t i = length; i < sound.Length(); ++i) {
    // The modulo wraps tails longer than one loop as often as needed.
    sound.left[i % length] += sound.left[i];
    sound.right[i % length] += sound.right[i];
  }
  sound.Resize(length);
}

void TrimTail(Stereo& sound) {
  const float floor = sound.Peak() * GainOf(kInaudible);
  std::size_t end = sound.Length();
  while (end > 0 && std::max(std::abs(sound.left[end - 1]), std::abs(sound.right[end - 1])) < floor) --end;

  const std::size_t fade = SamplesIn(kFadeSeconds);
  // The fade runs over the samples after `end`, or over added zeros where the sound stops sooner,
  // so nothing above the threshold is softened.
  sound.Resize(end + fade);
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = 1 - float(i + 1) / float(fade);
    sound.left[end + i] *= gain;
    sound.right[end + i] *= gain;
  }
}

void Master(Stereo& sound, float decibels, double windowSeconds) {
  const float level = LoudestLevel(sound, SamplesIn(windowSeconds));
  // Silence has no level to scale from and would divide by zero below.
  if (!(level > 0)) throw std::runtime_error("the recipe makes no sound");
  sound.Scale(GainOf(decibels) / level);
  for (float& sample : sound.left) sample = RoundOff(sample);
  for (float& sample : sound.right) sample = RoundOff(sample);
}

}  // namespace quarnix::synth
