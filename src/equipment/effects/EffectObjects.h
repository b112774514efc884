#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class ParticleSystem;
class SDamageTrigger;
class SphereCollider;

/// What shows on the hero while an item's effect lasts.
class SEffectController : public Component {
 public:
  Ref<ParticleSystem> effect;
  /// Vanishes at once instead of fading.
  bool clearWhenStop = false;
  bool isStopped = true;

  void StartEffect();
  void StopEffect();
};

/// The glow of the bonus that follows a boss.
using SSurvivalEffect = SEffectController;

/// A ring of radiation that bursts from the hero and then needs time to build up again.
class SDeadlyRadiation : public BehaviourCore {
 public:
  Ref<SDamageTrigger> damageTrigger;
  /// One unit across, on the trigger's object.
  Ref<SphereCollider> sphereCollider;
  Ref<ParticleSystem> effect;
  /// Set before the object wakes. Level 2 reaches further.
  int deadlyRadiationLevel = 1;
  float radius = 3;

  /// Does nothing until the last burst has cooled down.
  void TriggerRadiationEffect();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  void StartCooldown();
  Routine CoolDown();

  bool radiationEnable_ = true;
};

/// The templates of the objects that effects put on the hero.
struct IEffectObjectReferences {
  Template<SSurvivalEffect> survivalEffect;
  Template<SDeadlyRadiation> deadlyRadiation;
  Template<SEffectController> barrierEffect, shieldEffect, euphoric, aura, hexaGlowing;
};

}  // namespace quarnix
