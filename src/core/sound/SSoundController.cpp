/*
 * Routes each sound to the source for its kind, limits how often repeated effects play, and
 * applies the stored mute switches. `OnCreated` brings the two mixer levels in line with the
 * preferences, and the mute setters later change both together. `PlayWithTimeStamp` asks a
 * `SoundEffectData` window for room before it plays, and music changes run as two tweens that
 * share the music player's volume.
 */
#include "core/sound/SSoundController.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"

namespace quarnix {
namespace {

constexpr std::string_view BACKGROUND_MUSIC = "BackgroundMusic", SFX = "Sfx";
constexpr float kClickVolume = 0.5f;

}  // namespace

// A window opens with the first call after the last one ended, and refused calls do not prolong
// it. With a cooldown of 1 and `numberOfPlayTime` 2, a call at 10 opens a window until 11; the
// counts 0, 1 and 2 pass, and a fourth call is refused.
bool SoundEffectData::TryPlay(double now) {
  if (now > timeStamp) {
    playCount = 0;
    timeStamp = now + cooldown;
  }
  if (playCount > numberOfPlayTime) return false;
  ++playCount;
  return true;
}

void SSoundController::OnCreated() {
  SetMixerGroup(kMusicLevel, BackgroundMusicMute());
  SetMixerGroup(kSfxLevel, SFXMute());
}

bool SSoundController::BackgroundMusicMute() const {
  // The stored flag means muted, although its key reads like the music itself.
  return App().GetPreferences().GetFlag(BACKGROUND_MUSIC);
}

bool SSoundController::SFXMute() const { return App().GetPreferences().GetFlag(SFX); }

void SSoundController::MuteBackGroundMusic(bool isMute) {
  App().GetPreferences().SetFlag(BACKGROUND_MUSIC, isMute);
  SetMixerGroup(kMusicLevel, isMute);
}

void SSoundController::MuteSFX(bool isMute) {
  App().GetPreferences().SetFlag(SFX, isMute);
  SetMixerGroup(kSfxLevel, isMute);
}

void SSoundController::SetMixerGroup(std::string_view name, bool mute) {
  // Zero decibels leaves the group at its normal loudness.
  const float decibels = mute ? Audio::kSilence : 0;
  if (name == kMusicLevel) GetAudio().SetLevel(AudioGroup::Music, decibels);
  if (name == kSfxLevel) GetAudio().SetLevel(AudioGroup::Effects, decibels);
}

void SSoundController::PlayOneShot(AudioClip clip, AudioType type, float volume) {
  // A kind without a source plays nothing.
  if (const Ref<AudioSource> source = SourceOf(type)) source->PlayOneShot(clip, volume);
}

void SSoundController::PlayWithTimeStamp(AudioClip clip, AudioType audioType, float volume, float cooldown,
                                         int numberOfPlayTime, SkillType skillType) {
  const SoundEffectData fresh{cooldown, numberOfPlayTime};
  // `try_emplace` leaves an existing window alone, so `fresh` matters only for a new key. The clip
  // map stores views, so the text behind `clip.Name()` must outlive its entry.
  SoundEffectData& window = skillType == SkillType::None
                                ? soundEffectDictionaryWithItem_.try_emplace(clip.Name(), fresh).first->second
                                : soundEffectDictionary_.try_emplace(skillType, fresh).first->second;
  if (!window.TryPlay(GetTime().Now())) return;

  // These two skills have sources of their own, and `audioType` is ignored for them.
  if (skillType == SkillType::Guardian) {
    durationSkillSfx->PlayOneShot(clip, volume);
  } else if (skillType == SkillType::Magent) {
    magneticSkillSfx->PlayOneShot(clip, volume);
  } else {
    PlayOneShot(clip, audioType, volume);
  }
}

void SSoundController::OnButtonClick() {
  const std::int64_t frame = GetTime().Frame();
  // Stores this frame and compares the one before it; a match means a click has already sounded in
  // this frame.
  if (std::exchange(lastClickFrame_, frame) == frame) return;
  PlayOneShot(isButtonClickSound2_ ? soundButtonClick2 : soundButtonClick1, AudioType::UI, kClickVolume);
  isButtonClickSound2_ = !isButtonClickSound2_;
}

void SSoundController::ChangeBackgroundMusicWithTransition(AudioClip clip, float increaseTime,
                                                           float decreaseTime, float delayOnIncrease) {
  const auto setVolume = [this](float volume) { OnBackgroundMusicChange(volume); };
  // Both tweens start now, and only `delayOnIncrease` keeps them apart. By default the volume
  // falls until 1.5 seconds, the track changes, and it rises until 3. A delay shorter than
  // `decreaseTime` would have both setting the volume at once.
  TweenValue(this, kMusicVolume, 0.0f, setVolume,
             {.seconds = decreaseTime, .time = TimeBase::Real, .onEnd = {this, [this, clip] {
                                                                           SwitchTrack(clip);
                                                                         }}});
  TweenValue(this, 0.0f, kMusicVolume, setVolume,
             {.seconds = increaseTime, .delay = delayOnIncrease, .time = TimeBase::Real});
}

void SSoundController::SwitchTrack(AudioClip clip) {
  if (!clip) return;
  backgroundMusicPlayer->clip = clip;
  backgroundMusicPlayer->Play();
}

Ref<AudioSource> SSoundController::SourceOf(AudioType type) const {
  // Having no default label lets the compiler warn about a kind that is not handled; the null
  // below covers values outside the enumeration.
  switch (type) {
    case AudioType::BackgroundMusic:
      return backgroundMusicPlayer;
    case AudioType::NotificationSound:
      return notificationSound;
    case AudioType::Exp:
      return expSfx;
    case AudioType::Skill:
      return skillSfx;
    case AudioType::Item:
      return itemSfx;
    case AudioType::UI:
      return uiInteraction;
  }
  return nullptr;
}

}  // namespace quarnix
