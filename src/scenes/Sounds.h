#pragma once

#include "engine/audio/AudioSource.h"

namespace quarnix {

class SSoundController;

/// The sound controller with its sources, for a scene that makes any sound.
Ref<SSoundController> BuildSoundController(Scene& scene);

/// Makes an object sound whenever it is switched on, until it is switched off.
Ref<AudioSource> AddSound(SceneObject& object, AudioClip clip, float volume = 0.5f);

}  // namespace quarnix
