#pragma once

#include <memory>

#include "battle/damage/DamageReceiver.h"
#include "battle/stats/AlienProperties.h"
#include "core/BehaviourCore.h"

namespace quarnix {

class RigRenderer;
class SDpsAttacker;
class SDpsReceiver;
class SMovement;
class SSpritePingPong;

/// An enemy. The ordinary ones are pooled: a spawner gives one a type and shows it, and death hides it again.
class SAlien : public BehaviourCore {
 public:
  /// The code is 1000 times the row of the alien table, plus the number of the figure.
  virtual void ChangeType(int code);
  /// What its mover chases, if it chases at all.
  void SetTarget(SceneObject& target);
  /// Fires one fireball some seconds from now, if it lives that long.
  void ShootBulletToPlayerWithDelay();

  AlienProperties alienProperties;
  /// From the first time that it is shown.
  std::unique_ptr<DamageReceiver> damageReceiver;
  /// The higher, the sooner the hero's skills aim at it.
  int sensorPriority = 0;
  /// When it is killed, just before it is hidden.
  Callback<> OnFall;

  // An alien may lack any of these.
  Ref<SMovement> movement;
  Ref<SDpsAttacker> characterDps;
  Ref<SDpsReceiver> dpsReceiver;
  Ref<SSpritePingPong> spritePingPong;
  Ref<RigRenderer> figure;

 protected:
  void OnCreated() override { SetupSAlien(); }
  void OnEnabled() override;
  void OnDisabled() override { Count(-1); }

  virtual std::unique_ptr<DamageReceiver> InstantiateDamageReceiver();
  virtual void OnAlienTakeDamage(float damage);
  virtual void OnAlienDie(DamageMessage message);

  void ShowFigure(int index);
  void SetBaseSpeed(float speed);
  void Hide() { Object().SetActive(false); }

 private:
  void SetupSAlien();
  void Count(int change);
};

/// Crosses the arena in a straight line and is gone.
class SLinearMoveAlien : public SAlien {
 private:
  void OnEnabled() override;
};

/// A supply pod, which skills break open. It is no kill and gives no experience.
class SItemChest : public SAlien {
 private:
  void OnEnabled() override;
  void OnAlienDie(DamageMessage message) override;
};

}  // namespace quarnix
