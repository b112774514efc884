#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace quarnix {

class SSoundController;

/// The sound controller with its sources, for a scene that makes any sound.
Ref<SSoundController> BuildSoundController(Scene& scene);

/// Reads the long tracks ahead of the scene that plays them, one to a step.
std::vector<std::function<void()>> MusicLoadingSteps();

/// Makes an object sound whenever it is switched on, until it is switched off.
Ref<AudioSource> AddSound(SceneObject& object, AudioClip clip, float volume = 0.5f);

}  // namespace quarnix
