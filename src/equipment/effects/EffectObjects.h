#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class ParticleSystem;
class SDamageTrigger;
class SPlayerMovementController;
class SphereCollider;

/// The strength of the shove that an item's blast gives the hero.
inline constexpr float kBlastForce = 0.7f;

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
  /// What the push acts on.
  Ref<SPlayerMovementController> radiationRigid;
  /// Set before the object wakes. Level 2 reaches further, and pushes.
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

  bool radiationEnable_ = true, pushBackEnable_ = false;
};

/// The templates of the objects that effects put on the hero.
class IEffectObjectReferences {
 public:
  virtual const Template<SSurvivalEffect>& SurvivalEffect() const = 0;
  virtual const Template<SEffectController>& BarrierEffect() const = 0;
  virtual const Template<SDeadlyRadiation>& DeadlyRadiation() const = 0;
  virtual const Template<SEffectController>& ShieldEffect() const = 0;
  virtual const Template<SEffectController>& Euphoric() const = 0;
  virtual const Template<SEffectController>& Aura() const = 0;
  virtual const Template<SEffectController>& HexaGlowing() const = 0;

 protected:
  ~IEffectObjectReferences() = default;
};

}  // namespace quarnix
