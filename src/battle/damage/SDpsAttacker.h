#pragma once

#include "battle/stats/CharacterProperties.h"
#include "core/BehaviourCore.h"

namespace quarnix {

/// Hurts the hero at intervals for as long as a collider of its object touches them.
class SDpsAttacker : public BehaviourCore {
 public:
  /// False while the aliens are frozen. Every scene starts with it true.
  static bool IsAttackable();
  static void SetAttackable(bool isAttackable);

  /// Whose damage it deals: an alien's, or for a hazard such as a swamp its own.
  CharacterProperties* dpsProperties = &ownProperties_;
  float damageInterval = 0.2f;
  /// After each blow.
  Callback<> OnAttack;

 protected:
  void OnTriggerStay(Collider& other) override;

 private:
  CharacterProperties ownProperties_;
  double attackTime_ = 0;
};

}  // namespace quarnix
