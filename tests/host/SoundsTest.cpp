#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>

#include "host/audio/SdlSoundOutput.h"
#include "host/audio/SoundFolder.h"
#include "host/files/DiskFolders.h"

namespace quarnix {
namespace {

constexpr std::size_t kRate = 44100;

/// The left channel of a rendered sound.
std::vector<float> ReadSamples(const std::string& name) {
  constexpr std::size_t kHeaderBytes = 44, kFrameBytes = 4;
  const std::string bytes = ReadWholeFile(SoundFolder().PathOf(name)).value();
  std::vector<float> samples;
  for (std::size_t at = kHeaderBytes; at < bytes.size(); at += kFrameBytes) {
    std::int16_t sample;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    samples.push_back(float(sample) / INT16_MAX);
  }
  return samples;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The level in decibels of each whole stretch of `window` samples, or of a sound shorter than that.
std::vector<double> Levels(std::span<const float> samples, std::size_t window) {
  std::vector<double> levels;
  window = std::min(window, samples.size());
  for (; samples.size() >= window; samples = samples.subspan(window)) {
    const double energy = std::inner_product(samples.data(), samples.data() + window, samples.data(), 1e-9);
    levels.push_back(10 * std::log10(energy / double(window)));
  }
  return levels;
}

TEST(SoundsTest, EveryRecipeIsAudibleWithoutClippingOrClicking) {
  int checked = 0;
  for (const std::filesystem::path recipe : DiskAssetFolder().List("audio")) {
    if (recipe.parent_path() != "audio" || recipe.extension() != ".json") continue;
    const std::string name = recipe.stem();
    SCOPED_TRACE(name);
    const std::vector<float> samples = ReadSamples(name);
    const double loudest = std::ranges::max(Levels(samples, kRate / 10));
    EXPECT_GT(loudest, -30);
    EXPECT_LT(loudest, -9);
    EXPECT_LT(Peak(samples), 0.9f);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size()), 0, 0.002);
    if (!name.starts_with("music_")) {
      EXPECT_LT(Peak(std::array{samples.front(), samples.back()}), 0.005f);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST(SoundsTest, MusicIsLongEvenAndLoopsWithoutASeam) {
  for (const char* name : {"music_home", "music_battle_1", "music_battle_2", "music_boss"}) {
    SCOPED_TRACE(name);
    std::vector<float> samples = ReadSamples(name);
    EXPECT_GE(samples.size(), 30 * kRate);
    const auto [softest, loudest] = std::ranges::minmax(Levels(samples, 2 * kRate));
    EXPECT_NEAR(loudest, -20, 2);
    EXPECT_LT(loudest - softest, 7);

    // The step from the last sample to the first is no larger than those that lead up to it.
    const std::span ending = std::span(samples).last(kRate / 100);
    std::vector<float> steps(ending.size());
    std::adjacent_difference(ending.begin(), ending.end(), steps.begin());
    EXPECT_LE(std::abs(samples.front() - samples.back()), Peak(std::span(steps).subspan(1)));
    EXPECT_GT(Levels(std::span(samples).last(kRate / 20), kRate).front(), -40);
  }
}

/// Hears what the mixer makes, for no longer than the output lives.
class Ear {
 public:
  Ear() { Mix_SetPostMix(&Listen, this); }
  ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

  /// The loudest sample of the next buffers that hold at least `seconds` of sound. The mixer makes none while
  /// a command is under way, so these are mixed after every command given before the call.
  float Peak(double seconds) {
    std::unique_lock lock(mutex_);
    const std::size_t first = heard_.size(), start = frames_;
    arrived_.wait(lock, [&] { return double(frames_ - start) >= seconds * kRate; });
    return *std::max_element(heard_.begin() + std::ptrdiff_t(first), heard_.end());
  }

 private:
  static void Listen(void* listener, Uint8* stream, int bytes) {
    Ear& ear = *static_cast<Ear*>(listener);
    const std::span samples(reinterpret_cast<float*>(stream), std::size_t(bytes) / sizeof(float));
    const std::scoped_lock lock(ear.mutex_);
    ear.heard_.push_back(quarnix::Peak(samples));
    ear.frames_ += samples.size() / 2;
    ear.arrived_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable arrived_;
  /// The peak of each buffer.
  std::vector<float> heard_;
  std::size_t frames_ = 0;
};

TEST(SdlSoundOutputTest, EveryChannelAtFullVolumeDoesNotClip) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto output = OpenSoundOutput();
  const std::optional<float> seconds = output->Seconds("explosion");
  ASSERT_TRUE(seconds);
  EXPECT_FALSE(output->Seconds("yodel"));
  for (int channel = 0; channel < SoundOutput::kChannels; ++channel)
    output->Play(channel, "explosion", 1, true);

  // A whole loop holds the loudest moment, however late the ear comes in.
  const float peak = Ear().Peak(*seconds);
  EXPECT_GT(peak, 0.9f);
  EXPECT_LT(peak, 1);
}

TEST(SdlSoundOutputTest, NothingIsHeardDuringAPauseHoweverEarlyItBegins) {
  // SDL's clock starts again with the device, as it does in a fresh process.
  SDL_Quit();
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto output = OpenSoundOutput();
  output->Play(0, "explosion", 1, true);
  output->SetPaused(true);
  output->Play(1, "explosion", 1, true);
  Ear ear;
  EXPECT_EQ(ear.Peak(0.1), 0);

  output->SetPaused(false);
  EXPECT_GT(ear.Peak(0.1), 0.1f);
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_TRUE(Mix_Playing(1));
}

TEST(SdlSoundOutputTest, NoDeviceMeansSilence) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  const auto output = OpenSoundOutput();
  EXPECT_NE(dynamic_cast<SilentSoundOutput*>(output.get()), nullptr);
  EXPECT_GT(output->Seconds("music_home").value(), 30);
}

}  // namespace
}  // namespace quarnix
