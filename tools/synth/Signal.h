#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace quarnix::synth {

inline constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

constexpr std::size_t SamplesIn(double seconds) { return std::size_t(seconds * kSampleRate + 0.5); }
float GainOf(float decibels);

struct Stereo {
  Mono left, right;

  explicit Stereo(std::size_t length = 0) : left(length), right(length) {}
  std::size_t Length() const { return left.size(); }
  void Resize(std::size_t length);

  /// Mixes a sound in from sample `at`, growing to hold it. `pan` runs from -1 (left) to 1.
  void Add(const Stereo& sound, std::size_t at = 0, float gain = 1, float pan = 0);
  void Scale(float gain);
  float Peak() const;
};

/// Writes a 16-bit stereo WAV file.
void WriteWav(const Stereo& sound, const std::filesystem::path& path);

}  // namespace quarnix::synth
