/*
 * Creates the sound controller with its audio sources, the steps that look up music in advance,
 * and sounds that start with their object. The controller's sources each sit on a named child of
 * one object.
 */
#include "scenes/Sounds.h"

#include "core/sound/SSoundController.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"

namespace quarnix {

Ref<SSoundController> BuildSoundController(Scene& scene) {
  SceneObject& object = scene.Create("SoundController");
  const auto sound = object.Add<SSoundController>();
  const auto source = [&object](const char* name) { return object.AddChild(name).Add<AudioSource>(); };

  sound->backgroundMusicPlayer = source("Music");
  // Music differs from the effect sources below: it has its own group, repeats, and starts at the
  // controller's music volume.
  sound->backgroundMusicPlayer->group = AudioGroup::Music;
  sound->backgroundMusicPlayer->loop = true;
  sound->backgroundMusicPlayer->SetVolume(SSoundController::kMusicVolume);
  sound->notificationSound = source("Notifications");
  sound->expSfx = source("Experience");
  sound->skillSfx = source("Skills");
  sound->magneticSkillSfx = source("MagneticSkill");
  sound->durationSkillSfx = source("DurationSkill");
  sound->itemSfx = source("Items");
  sound->uiInteraction = source("Interface");
  sound->soundButtonClick1 = "click_1";
  sound->soundButtonClick2 = "click_2";
  return sound;
}

std::vector<std::function<void()>> MusicLoadingSteps() {
  std::vector<std::function<void()>> steps;
  for (const char* track : {"music_home", "music_battle_1", "music_battle_2", "music_boss"}) {
    // The step runs after this function has returned, so it copies the pointer, which stays valid
    // because it points to a string literal.
    steps.emplace_back([track] { GetAudio().FindClip(track); });
  }
  return steps;
}

Ref<AudioSource> AddSound(SceneObject& object, AudioClip clip, float volume) {
  const auto source = object.Add<AudioSource>();
  source->clip = clip;
  source->playOnEnable = true;
  source->SetVolume(volume);
  return source;
}

}  // namespace quarnix
