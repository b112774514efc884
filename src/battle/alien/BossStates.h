#pragma once

#include <vector>

#include "core/StateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace quarnix {

class Animator;
class ParticleSystem;
class SNewBoss;
class SPursuingLookMovement;

/// Brings the boss onto the field: seen, moving and there to be hit.
class SLiveState : public State {
 public:
  Ref<SNewBoss> boss;
  Ref<Collider> bossCollider;
  std::vector<Ref<SceneObject>> displayedObjects;

 protected:
  void OnEnabled() override { EnableBehaviours(true); }
  void EnableBehaviours(bool enable);
};

/// The boss's entrance: light gathers on its spot, and it bursts out of that.
class SReadyState : public SLiveState {
 public:
  Ref<ParticleSystem> convergingFx;
  Template<ParticleSystem> exploseFx;
  AudioClip appearSound;

 private:
  void OnEnabled() override;

  Routine Appear();
};

/// Sends the boss after the hero and picks the skill of its present health band.
class SWalkingState : public State {
 public:
  Ref<SNewBoss> boss;
  Ref<SPursuingLookMovement> movement;
  /// From full health downwards.
  std::vector<Ref<State>> bossSkillStates;
  /// Entry k is called whenever skill k is picked.
  std::vector<Callback<>> OnHealthReachThresold;

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void PickSkill();

  std::vector<float> healthThresold_;
};

/// Makes the boss harmless, and takes its body away after a while.
class SDeadState : public State {
 public:
  static constexpr float kBodySeconds = 6;

  Ref<SNewBoss> newBoss;
  Ref<Animator> animator;
  Ref<Collider> bossCollider;
  Event<> OnDeadStateEnable;

 private:
  void OnEnabled() override;

  void RemoveBody();
};

}  // namespace quarnix
