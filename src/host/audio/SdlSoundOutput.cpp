#include "host/audio/SdlSoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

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
    Mix_PlayChannel(channel, ChunkOf(sound), loop ? -1 : 0);
    if (paused_) Mix_Pause(channel);
  }

  void SetGain(int channel, float gain) override {
    Mix_Volume(channel, int(std::lround(gain * MIX_MAX_VOLUME)));
  }

  void Stop(int channel) override {
    // A channel at volume 0 refuses to fade.
    if (Mix_FadeOutChannel(channel, kStopMilliseconds) == 0) Mix_HaltChannel(channel);
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
  }

 private:
  static void Limit(int /*channel*/, void* stream, int bytes, void* limiter) {
    static_cast<Limiter*>(limiter)->Process(
        {static_cast<float*>(stream), std::size_t(bytes) / sizeof(float)});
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
  bool paused_ = false;
};

}  // namespace

std::unique_ptr<SoundOutput> OpenSoundOutput() {
  if (OpenDevice()) return std::make_unique<SdlSoundOutput>();
  Log("Playing without sound: {}", SDL_GetError());
  return std::make_unique<SilentSoundOutput>();
}

}  // namespace quarnix
