#include "host/audio/SdlSoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "host/Owned.h"
#include "host/audio/Limiter.h"
#include "host/audio/SoundFolder.h"

namespace quarnix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
/// Long enough that a sound which is cut short does not click.
constexpr int kStopMilliseconds = 60;

/// Mixes in floats, so that nothing clips before the limiter has seen it.
bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

/// Takes over the open device.
class SdlSoundOutput final : public SoundOutput {
 public:
  SdlSoundOutput() {
    Mix_AllocateChannels(kChannels);
    Mix_RegisterEffect(MIX_CHANNEL_POST, &Limit, nullptr, &limiter_);
  }

  ~SdlSoundOutput() override {
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Loads the sound too: scenes name their sounds while they are built, which is the time for it.
  std::optional<float> Seconds(std::string_view sound) override {
    return ChunkOf(sound) ? sounds_.Seconds(sound) : std::nullopt;
  }

  void Play(int channel, std::string_view sound, float gain, bool loop) override {
    // A fade that is still running would put its own volume back.
    Mix_HaltChannel(channel);
    SetGain(channel, gain);
    // Starting a channel unpauses it, and the mixer may take a buffer from it before it could be paused
    // again, so a sound that comes during a pause waits for its end before it starts.
    waiting_[channel] = {ChunkOf(sound), loop ? -1 : 0};
    if (!paused_) StartWaiting(channel);
  }

  void SetGain(int channel, float gain) override {
    Mix_Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
  }

  void Stop(int channel) override {
    waiting_[channel] = {};
    // A channel at volume 0 refuses to fade.
    if (Mix_FadeOutChannel(channel, kStopMilliseconds) == 0) Mix_HaltChannel(channel);
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (paused) {
      // The mixer marks a paused channel with SDL's count of milliseconds, and a mark of 0 reads as playing,
      // so a pause in the first millisecond after the device opens, or as the count wraps, would not hold.
      while (SDL_GetTicks() == 0) SDL_Delay(1);
      Mix_Pause(-1);
      return;
    }
    Mix_Resume(-1);
    for (int channel = 0; channel < kChannels; ++channel) StartWaiting(channel);
  }

 private:
  static void Limit(int /*channel*/, void* stream, int bytes, void* limiter) {
    static_cast<Limiter*>(limiter)->Process(
        {static_cast<float*>(stream), std::size_t(bytes) / sizeof(float)});
  }

  void StartWaiting(int channel) {
    if (const Start start = std::exchange(waiting_[channel], {}); start.chunk)
      Mix_PlayChannel(channel, start.chunk, start.loops);
  }

  Mix_Chunk* ChunkOf(std::string_view sound) {
    auto chunk = chunks_.find(sound);
    if (chunk == chunks_.end())
      chunk = chunks_.emplace(sound, Mix_LoadWAV(sounds_.PathOf(sound).c_str())).first;
    return chunk->second.get();
  }

  SoundFolder sounds_;
  Limiter limiter_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> chunks_;
  struct Start {
    Mix_Chunk* chunk = nullptr;
    int loops = 0;
  };
  std::array<Start, kChannels> waiting_{};
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSoundOutput() {
  if (OpenDevice()) return std::make_unique<SdlSoundOutput>();
  Log("Playing without sound: {}", SDL_GetError());
  return std::make_unique<SilentSoundOutput>();
}

}  // namespace quarnix
