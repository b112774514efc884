/*
 * Deals contact damage to the hero on a timer, gated by one switch that all attackers in the scene
 * share.
 */
#include "battle/damage/SDpsAttacker.h"

#include "battle/player/SPlayer.h"
#include "core/Layer.h"
#include "core/SGameInstance.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

struct AttackSwitch {
  bool isAttackable = true;
};

}  // namespace

bool SDpsAttacker::IsAttackable() { return CurrentScene().Shared<AttackSwitch>().isAttackable; }
void SDpsAttacker::SetAttackable(bool isAttackable) {
  CurrentScene().Shared<AttackSwitch>().isAttackable = isAttackable;
}

void SDpsAttacker::OnTriggerStay(Collider& other) {
  if (other.GetLayer() != Layer::Player || !IsAttackable()) return;
  // The time of the next blow belongs to the attacker, so leaving and touching again does not
  // bring it forward. The tolerance absorbs rounding in the clock.
  const double now = GetTime().Now();
  if (now + Time::kTolerance < attackTime_) return;

  GameInstance().player->damageReceiver.TakeDamage(dpsProperties->damage);
  attackTime_ = now + damageInterval;
  OnAttack();
}

}  // namespace quarnix
