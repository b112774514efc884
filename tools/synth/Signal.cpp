/*
 * Holds the sample buffer arithmetic and the WAV output. Sounds are mixed as floats that may pass
 * full scale, and values are clamped to 16 bits only on writing. Both channels must keep one
 * length, because Length() looks at the left alone.
 */
#include "synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quarnix::synth {

// Divides by 20 because the result multiplies amplitude, not power: -20 gives 0.1.
float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

void Stereo::Resize(std::size_t length) {
  left.resize(length);
  right.resize(length);
}

void Stereo::Add(const Stereo& sound, std::size_t at, float gain, float pan) {
  // Grows first with zeros, so the loop can add without bounds checks.
  Resize(std::max(Length(), at + sound.Length()));
  // The squares of both gains sum to the same total at every pan, and the centre leaves each
  // channel at `gain`. A pan beyond ±1 would take the root of a negative number.
  const float leftGain = gain * std::sqrt(1 - pan);
  const float rightGain = gain * std::sqrt(1 + pan);
  for (std::size_t i = 0; i < sound.Length(); ++i) {
    left[at + i] += sound.left[i] * leftGain;
    right[at + i] += sound.right[i] * rightGain;
  }
}

void Stereo::Scale(float gain) {
  for (float& sample : left) sample *= gain;
  for (float& sample : right) sample *= gain;
}

float Stereo::Peak() const {
  float peak = 0;
  for (std::size_t i = 0; i < Length(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  return peak;
}

void WriteWav(const Stereo& sound, const std::filesystem::path& path) {
  constexpr std::uint32_t kChannels = 2, kBits = 16, kFrameBytes = kChannels * kBits / 8;
  constexpr std::uint32_t kPcm = 1, kFormatBytes = 16, kHeaderBytes = 36;
  const auto dataBytes = std::uint32_t(sound.Length() * kFrameBytes);

  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int size) {
    // Emits the low byte first, as RIFF requires, whatever the host's byte order.
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
  };
  bytes += "RIFF";
  put(kHeaderBytes + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kFrameBytes, 4);
  put(kFrameBytes, 2);
  put(kBits, 2);
  bytes += "data";
  put(dataBytes, 4);
  for (std::size_t i = 0; i < sound.Length(); ++i) {
    for (const float sample : {sound.left[i], sound.right[i]}) {
      // A negative sample wraps to two's complement: -1 becomes -32767, stored as 01 80.
      put(std::uint32_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)), 2);
    }
  }

  std::ofstream file(path, std::ios::binary);
  // Flushing first lets the one check below catch late write errors as well as a failed open.
  file << bytes << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace quarnix::synth
