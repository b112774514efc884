#pragma once

#include <filesystem>

#include "engine/ports/SoundOutput.h"

namespace quarnix {

/// The WAV files that the build renders from the recipes.
class SoundFolder {
 public:
  explicit SoundFolder(std::filesystem::path root = DefaultRoot()) : root_(std::move(root)) {}

  /// The folder "sounds" beside the program or, without one, that of the build tree.
  static std::filesystem::path DefaultRoot();

  std::filesystem::path PathOf(std::string_view sound) const;
  std::optional<float> Seconds(std::string_view sound) const;

 private:
  std::filesystem::path root_;
};

/// Knows the game's sounds and plays none of them.
class SilentSoundOutput final : public SoundOutput {
 public:
  std::optional<float> Seconds(std::string_view sound) override { return sounds_.Seconds(sound); }
  void Play(int /*channel*/, std::string_view /*sound*/, float /*gain*/, bool /*loop*/) override {}
  void SetGain(int /*channel*/, float /*gain*/) override {}
  void Stop(int /*channel*/) override {}
  void SetPaused(bool /*paused*/) override {}

 private:
  SoundFolder sounds_;
};

}  // namespace quarnix
