/*
 * Adapts the common alien to a boss fight: numbers come from the tables and the run, a health bar
 * follows the damage, and events tell others when the boss comes and goes. Death is handed to the
 * state machine instead of hiding the object at once.
 */
#include "battle/alien/SNewBoss.h"

#include "battle/alien/BossHealth.h"
#include "battle/hud/Gauges.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/RunChapter.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "data/SDataFactory.h"

namespace quarnix {

void SNewBoss::ChangeType(int /*index*/) {
  const SDataFactory& tables = DataFactory();
  const float power = alienProperties.addtionalPower = tables.GetAlienAddtionalPower(EnemyPowerChapter());
  alienProperties.exp = 0;
  alienProperties.health = alienProperties.maxHealth = BossHealth(power, tables.GetBossHealthMultiple());
  alienProperties.damage = tables.GetPlayerBaseHealth() * tables.GetBossCollisionDamageMultiple() * power;
  SetBaseSpeed(tables.GetBossSpeed());

  if (!bossHealthBar) return;
  // Enabling multiplies the health by this factor later, so the bar is given the result in
  // advance: 1000 with a factor of 1.2 fills it at 1200.
  const float healthOnceShown = alienProperties.health * GameInstance().buffPlayerManager->buffHealthEnemy;
  bossHealthBar->SetMaxValue(healthOnceShown);
  bossHealthBar->SetValue(healthOnceShown);
}

void SNewBoss::OnEnabled() {
  SAlien::OnEnabled();
  Events().OnDamageBossCheatTriggered.Add(this, [this](float damage) { damageReceiver->TakeDamage(damage); });
  Events().OnBossActive(*this);
}

void SNewBoss::OnDisabled() {
  SAlien::OnDisabled();
  // Pairs with the subscription made on enabling, so an inactive boss gets no more calls.
  Events().OnDamageBossCheatTriggered.Remove(this);
  Events().OnBossDeactive(*this);
}

void SNewBoss::OnAlienTakeDamage(float damage) {
  SAlien::OnAlienTakeDamage(damage);
  if (bossHealthBar) bossHealthBar->SetValue(alienProperties.health);
}

// The base version is not called, so the alien death event, the fall callback and the hiding do
// not happen here.
void SNewBoss::OnAlienDie(DamageMessage /*message*/) { stateMachine->ChangeState("DeadState"); }

}  // namespace quarnix
