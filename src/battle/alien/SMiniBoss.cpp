/*
 * Gives a pooled mini boss its numbers for each life and runs its optional fireball skill. The
 * spawner's type call resets health, damage, speed and movement; the first frame creates the
 * skill, whose trigger makes the boss stand still for a second; death stops the skill and reports
 * whether a chest is due.
 */
#include "battle/alien/SMiniBoss.h"

#include "battle/alien/BossHealth.h"
#include "battle/movement/SMovement.h"
#include "battle/stats/PlayerProperties.h"
#include "battle/stats/RunChapter.h"
#include "core/GameEvent.h"
#include "data/SDataFactory.h"
#include "skills/boss/BossSkill.h"

namespace quarnix {
namespace {

constexpr float kMovementDelay = 1;

}  // namespace

void SMiniBoss::ChangeType(int index) {
  const SDataFactory& tables = DataFactory();
  // The damage from before the first type call is kept, because the line below overwrites it. With
  // damage 10 and a multiple of 3, each life gets 30 instead of 30, 90 and so on.
  if (!templateDamage_) templateDamage_ = alienProperties.damage;
  ShowFigure(index);
  alienProperties.addtionalPower = tables.GetAlienAddtionalPower(SelectedChapter());
  alienProperties.health = BossHealth(alienProperties.addtionalPower, tables.GetMiniBossHealthMultiple());
  alienProperties.damage = *templateDamage_ * tables.GetMiniBossDamageMultiple();
  SetBaseSpeed(tables.GetMiniBossSpeed());
  // Its last life may have ended while it stood to fire.
  EnableMovement();
}

std::unique_ptr<DamageReceiver> SMiniBoss::InstantiateDamageReceiver() {
  return std::make_unique<BossDamageReceiver>(alienProperties, GetPlayerProperties());
}

void SMiniBoss::OnFirstFrame() {
  if (!activateSkill) return;
  miniBossSkill_ = std::make_shared<MiniFireBall>(Object());
  miniBossSkill_->SpawnSkillObjects();
  miniBossSkill_->StartSkillCoroutine();
  miniBossSkill_->LevelUp();
  miniBossSkill_->OnSkillTriggered = {this, &SMiniBoss::StopMovement};
}

void SMiniBoss::OnAlienDie(DamageMessage message) {
  SAlien::OnAlienDie(message);
  // A message without a value means a chest. The decision is stored before the event, whose
  // listeners receive this object and can read it.
  spawnChestAfterDie = message.value_or(true);
  Events().OnMiniBossDie(*this);
  if (miniBossSkill_) {
    miniBossSkill_->StopCoroutineSkill();
    miniBossSkill_->DisableBossSkillObjects();
  }
}

void SMiniBoss::StopMovement() {
  movement->SetEnabled(false);
  // Movement comes back through this delayed call, or through the next type call if the boss dies
  // first.
  DelayCallAction(&SMiniBoss::EnableMovement, GameSeconds(kMovementDelay));
}

void SMiniBoss::EnableMovement() { movement->SetEnabled(true); }

}  // namespace quarnix
