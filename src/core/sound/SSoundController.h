#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "data/config/SkillType.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

enum class AudioType : std::uint8_t { BackgroundMusic, NotificationSound, Exp, Skill, Item, UI };

/// The window in which one skill or one clip may sound only so many times.
struct SoundEffectData {
  float cooldown = 0;
  /// One less than the plays that a window allows.
  int numberOfPlayTime = 0;
  int playCount = 0;
  /// The game time at which the window ends.
  double timeStamp = 0;

  /// Counts one play if the window has room for it.
  bool TryPlay(double now);
};

/// All of the game's sound goes through here: a source for each kind, the music's fades and the two mute
/// switches.
class SSoundController : public SceneSingleton<SSoundController> {
 public:
  static constexpr std::string_view kMusicLevel = "BGVolume", kSfxLevel = "SFXVolume";
  static constexpr float VOLUME_INCREASE_TIME = 1.5f;
  static constexpr float kMusicVolume = 0.5f;

  Ref<AudioSource> backgroundMusicPlayer, notificationSound, expSfx, skillSfx, magneticSkillSfx,
      durationSkillSfx, itemSfx, uiInteraction;
  AudioClip soundButtonClick1, soundButtonClick2;

  bool BackgroundMusicMute() const;
  bool SFXMute() const;
  /// These store the choice and apply it.
  void MuteBackGroundMusic(bool isMute);
  void MuteSFX(bool isMute);
  /// Does nothing for a name that is not one of the two levels.
  void SetMixerGroup(std::string_view name, bool mute);

  void PlayOneShot(AudioClip clip, AudioType type, float volume);
  /// Plays at most `numberOfPlayTime` + 1 times in `cooldown` game seconds for each skill or, without a
  /// skill, for each clip. The numbers of a key's first call hold for good.
  void PlayWithTimeStamp(AudioClip clip, AudioType audioType, float volume, float cooldown,
                         int numberOfPlayTime, SkillType skillType = SkillType::None);
  /// Sounds once a frame at most, however many listeners of one tap ask for it.
  void OnButtonClick();

  /// Fades out, changes track and fades in, in real time. Without a clip the track plays on through the dip.
  void ChangeBackgroundMusicWithTransition(AudioClip clip, float increaseTime = VOLUME_INCREASE_TIME,
                                           float decreaseTime = VOLUME_INCREASE_TIME,
                                           float delayOnIncrease = VOLUME_INCREASE_TIME);
  void OnBackgroundMusicChange(float value) { backgroundMusicPlayer->SetVolume(value); }

 private:
  void OnCreated() override;

  Ref<AudioSource> SourceOf(AudioType type) const;
  void SwitchTrack(AudioClip clip);

  std::map<SkillType, SoundEffectData> soundEffectDictionary_;
  /// By the clip's name.
  std::map<std::string_view, SoundEffectData> soundEffectDictionaryWithItem_;
  std::int64_t lastClickFrame_ = -1;
  bool isButtonClickSound2_ = false;
};

}  // namespace quarnix
