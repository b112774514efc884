#pragma once

#include "core/BehaviourCore.h"
#include "core/Pool.h"
#include "engine/audio/AudioClip.h"

namespace quarnix {

class ParticleSystem;

struct PoolSize {
  /// How many more are made when all are in use.
  int growStep;
  int readyMade;
};

/// Shows a pooled object at a place, with a heading in degrees.
void Launch(Component& pooled, Vec3 position, float heading = 0);

/// Lets an object that stays with the hero linger for a second past the end of the run.
void DestroySoon(SceneObject& object);
/// Rationed by clip, so that a skill that fires fast does not drown the others.
void PlaySkillSound(AudioClip clip, float volume);

/// The two looks of an object that serves a skill both before and after its evolution.
struct EvolvingLook {
  Ref<SceneObject> regular, evolved;

  void Show(bool evolution) const;
};

/// Strikes sparks wherever its object touches an alien. All objects share one emitter.
class SHitSparks : public Component {
 public:
  explicit SHitSparks(Template<ParticleSystem> sparks) : sparks_(std::move(sparks)) {}

 private:
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;

  Template<ParticleSystem> sparks_;
  Ref<ParticleSystem> emitter_;
};

}  // namespace quarnix
