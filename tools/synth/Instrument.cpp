/*
 * Renders one note of an instrument by working out each patch sample by sample and mixing the
 * results in stereo. In a patch, an oscillator, perhaps with its phase pushed by a sine, runs
 * through the lowpass, bandpass and highpass in turn, then the drive and the envelope. Pitch,
 * modulation depth and filter cutoffs are refreshed once per control period and hold in between.
 * Oscillators and filters carry state from sample to sample, so each copy of a patch gets fresh
 * ones, and samples have to be made in order.
 */
#include "synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quarnix::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kConcertHz = 440;
constexpr int kConcertPitch = 69;
/// Pitch and filters move slowly enough to be worked out once for this many samples.
constexpr std::size_t kControlPeriod = 16;
constexpr float kStackWidth = 0.7f;

// Twelve semitones up give 2 and twelve down give 0.5.
float RatioOf(float semitones) { return std::exp2(semitones / 12); }

// Equal times give equal ratios: from 400 to 100, the middle of the sweep is 200. Both ends have
// to be above zero for the ratio and its power to make sense. Progress stops at 1, so the value
// rests at `to` through the release.
float ValueOf(const Sweep& sweep, float time, float noteSeconds) {
  const float progress = std::min(time / (sweep.seconds > 0 ? sweep.seconds : noteSeconds), 1.0f);
  return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

class Oscillator {
 public:
  Oscillator(Wave wave, float phase, std::uint32_t seed) : wave_(wave), phase_(phase), noise_(seed) {}

  /// `step` is the turns per sample and `shift` a phase offset in turns.
  float Next(float step, float shift) {
    phase_ = Fraction(phase_ + step);
    const float phase = Fraction(phase_ + shift);
    switch (wave_) {
      case Wave::Sine:
        return std::sin(kTurn * phase);
      case Wave::Triangle:
        // The offset makes the wave start like a sine: 0 at phase 0, 1 at a quarter turn and -1 at
        // three quarters.
        return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
      case Wave::Saw:
        return Saw(phase, step);
      case Wave::Square:
        // Two saws half a turn apart cancel their ramps and leave only the jumps: -1 in the first
        // half of the turn, 1 in the second.
        return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
      case Wave::Pulse:
        // A quarter turn apart, the saws leave -0.5 for three quarters of the turn and 1.5 for the
        // last, which still averages to zero.
        return Saw(phase, step) - Saw(Fraction(phase + 0.25f), step);
      case Wave::Noise:
        // Unsigned arithmetic wraps here by design, and an equal seed repeats the same noise, so a
        // recipe renders alike each time.
        noise_ = noise_ * 1664525 + 1013904223;
        return float(std::int32_t(noise_)) / float(INT32_MAX);
    }
    return 0;
  }

 private:
  static float Fraction(float value) { return value - std::floor(value); }

  /// The jump is rounded off over two samples, which keeps high notes from aliasing.
  static float Saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // Both terms are zero except within one step of the jump. With a step of 0.01, phase 0.005 has
    // a ramp of -0.99 and a correction of 0.25, giving -0.74; right at the jump both sides meet at
    // 0. The step has to be above zero, as it divides.
    const float afterJump = std::max(1 - phase / step, 0.0f);
    const float beforeJump = std::max(1 - (1 - phase) / step, 0.0f);
    return ramp + afterJump * afterJump - beforeJump * beforeJump;
  }

  Wave wave_;
  float phase_;
  std::uint32_t noise_;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  struct Bands {
    float low, band, high;
  };

  void Tune(float hz, float resonance) {
    // The tangent runs to infinity at half the sample rate, so the cutoff is held at 0.45 of it.
    slope_ = std::tan(kTurn / 2 * std::min(hz * kSampleSeconds, 0.45f));
    // More resonance means less damping and a sharper peak at the cutoff; zero would divide by
    // zero.
    damping_ = 1 / resonance;
  }

  // Advances the filter by one sample, so it is called once for each, and only after `Tune`, as
  // the slope starts at zero.
  Bands Next(float input) {
    // Solved for the current sample with the feedback already in it, rather than fed from the last
    // output. That is what lets the cutoff move without the filter blowing up.
    const float high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
    const float band = band_ + slope_ * high;
    const float low = low_ + slope_ * band;
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return {low, band, high};
  }

 private:
  float slope_ = 0, damping_ = 0, band_ = 0, low_ = 0;
};

// Multiplies a linear attack, an exponential fall to `sustain`, a squared release and the tremolo.
// With `sustain` 0.5 and `decay` 0.2, the level 0.2 seconds after the attack is about 0.68.
// Attack, decay and release all divide, so none may be zero. The release counts from the note's
// end even if the attack is still rising.
float Envelope(const Patch& patch, float time, float noteSeconds) {
  const float rise = std::min(time / patch.attack, 1.0f);
  const float fall = std::exp(-std::max(time - patch.attack, 0.0f) / patch.decay);
  const float release = std::clamp(1 - (time - noteSeconds) / patch.release, 0.0f, 1.0f);
  const float dip = patch.tremolo.depth * (1 - std::cos(kTurn * patch.tremolo.hz * time)) / 2;
  return rise * std::lerp(patch.sustain, 1.0f, fall) * release * release * (1 - dip);
}

/// `copy` is the place in a detuned stack: -1, 0 or 1.
Mono PlayPatch(const Patch& patch, int pitch, float seconds, int copy) {
  // Each copy gets its own phase and seed. With equal ones the copies would start in step, and
  // stacked noise would be the same signal three times. The negative phase of copy -1 is wrapped
  // by the first `Next`.
  Oscillator oscillator(patch.wave, 0.31f * float(copy), std::uint32_t(pitch * 7919 + copy * 104729));
  Oscillator modulator(Wave::Sine, 0, 0);
  Filter lowpass, bandpass, highpass;
  const float noteHz = kConcertHz * RatioOf(float(pitch - kConcertPitch));
  float step = 0, modulation = 0;

  Mono samples(SamplesIn(seconds + patch.release));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float time = float(i) * kSampleSeconds;
    // True for the first sample as well, so the step and the filters are set before anything uses
    // them.
    if (i % kControlPeriod == 0) {
      const float vibrato = patch.vibrato.depth * std::sin(kTurn * patch.vibrato.hz * time);
      const float bend = RatioOf(patch.transpose + patch.detune * float(copy) + vibrato);
      step = (patch.hz ? ValueOf(*patch.hz, time, seconds) : noteHz) * bend * kSampleSeconds;
      // The depth is in radians and the oscillator's shift in turns, hence the division.
      modulation = patch.fm.depth / kTurn * std::exp(-time / patch.fm.decay);
      if (patch.lowpass) lowpass.Tune(ValueOf(*patch.lowpass, time, seconds), patch.resonance);
      if (patch.bandpass) bandpass.Tune(ValueOf(*patch.bandpass, time, seconds), patch.resonance);
      if (patch.highpass) highpass.Tune(ValueOf(*patch.highpass, time, seconds), patch.resonance);
    }
    const float shift = modulation > 0 ? modulation * modulator.Next(step * patch.fm.ratio, 0) : 0;
    float sample = oscillator.Next(step, shift);
    if (patch.lowpass) sample = lowpass.Next(sample).low;
    if (patch.bandpass) sample = bandpass.Next(sample).band;
    if (patch.highpass) sample = highpass.Next(sample).high;
    // Bends peaks towards 1 and -1, so a strong drive adds overtones instead of level without
    // limit.
    if (patch.drive > 0) sample = std::tanh(sample * patch.drive);
    samples[i] = sample * Envelope(patch, time, seconds);
  }
  return samples;
}

}  // namespace

Stereo PlayNote(const Instrument& instrument, int pitch, float seconds) {
  Stereo note;
  for (const Patch& patch : instrument) {
    const int side = patch.detune > 0 ? 1 : 0;
    for (int copy = -side; copy <= side; ++copy) {
      Stereo voice;
      voice.left = voice.right = PlayPatch(patch, pitch, seconds, copy);
      // Three copies are each scaled by 1/√3, which keeps their joint power near that of one. The
      // outer two go to either side and the middle one stays in the centre.
      note.Add(voice, 0, patch.gain / std::sqrt(float(1 + 2 * side)), kStackWidth * float(copy));
    }
  }
  return note;
}

}  // namespace quarnix::synth
