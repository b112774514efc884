/*
 * Carries an alien through its life: set up once on creation, given numbers by type, counted and
 * buffed whenever it is shown, and hidden on death. The mover and the attacker are handed pointers
 * to the alien's own properties, so later changes to the numbers reach them without another setup.
 * Hiding is what takes it off the count again, through the disable step.
 */
#include "battle/alien/SAlien.h"

#include "battle/alien/SObjectPrefabs.h"
#include "battle/damage/SDpsAttacker.h"
#include "battle/damage/SDpsReceiver.h"
#include "battle/movement/SMovement.h"
#include "battle/stats/BuffPlayerManager.h"
#include "battle/stats/PlayerProperties.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/animation/RigRenderer.h"
#include "skills/boss/BossSkill.h"
#include "ui/effects/WorldEffects.h"

namespace quarnix {
namespace {

constexpr int kFiguresPerType = 1000;
constexpr float kAlienExistent = 6;

}  // namespace

// Code 3012 loads row 3 of the table and shows figure 12.
void SAlien::ChangeType(int code) {
  alienProperties.LoadPropertiesOfType(code / kFiguresPerType);
  SetBaseSpeed(alienProperties.speed);
  ShowFigure(code % kFiguresPerType);
}

void SAlien::SetTarget(SceneObject& target) {
  // A mover of another kind is left as it is, so the call does nothing for aliens that do not
  // chase.
  if (const auto pursuer = movement.As<SPursuingMovement>()) pursuer->target = target;
}

void SAlien::ShootBulletToPlayerWithDelay() {
  StartCoroutine(GameInstance().fireBallAlienSkill->ShootingRoutine(Object()));
}

void SAlien::SetupSAlien() {
  damageReceiver = InstantiateDamageReceiver();
  damageReceiver->OnCharacterDie = {this, &SAlien::OnAlienDie};
  damageReceiver->OnCharacterTakeDamage.Set(this, &SAlien::OnAlienTakeDamage);
  if (movement) movement->characterProperties = &alienProperties;
  if (characterDps) characterDps->dpsProperties = &alienProperties;
  // Only a plain pointer is lent here; the alien keeps ownership, so the receiver must not outlive
  // it.
  if (dpsReceiver) dpsReceiver->damageReceiver = damageReceiver.get();
}

std::unique_ptr<DamageReceiver> SAlien::InstantiateDamageReceiver() {
  return std::make_unique<DamageReceiver>(alienProperties);
}

// The factors are multiplied into the stored numbers, so these must be set anew before each
// showing. With a health factor of 1.5, 100 becomes 150, and a second showing without a reset
// would make it 225. The die flag is cleared because a pooled alien still carries it from its last
// death.
void SAlien::OnEnabled() {
  damageReceiver->dieFlag = false;
  Count(+1);
  const BuffPlayerManager& buffs = *GameInstance().buffPlayerManager;
  alienProperties.maxHealth *= buffs.buffHealthEnemy;
  alienProperties.health *= buffs.buffHealthEnemy;
  alienProperties.speed *= buffs.buffSpeedEnemy;
}

void SAlien::Count(int change) {
  // The flag must be the same when the alien is shown and when it is hidden, or the total drifts.
  if (!alienProperties.countOnTotal) return;
  GameInstance().numberOfActiveAliens += change;
  Events().OnAlienCountChange();
}

void SAlien::OnAlienTakeDamage(float damage) {
  if (spritePingPong) spritePingPong->TriggerPingPong();
  if (alienProperties.invokeDamageTextWhenTakeDamage) Events().OnAlienTakeDamage(Position(), damage);
}

// Hiding comes last, so listeners and the fall callback run while the alien is still active and in
// its place.
void SAlien::OnAlienDie(DamageMessage /*message*/) {
  Events().OnAlienDie(Position(), alienProperties);
  if (GetPlayerProperties().alienExplosionAfterDie) Events().OnAlienExplosionTriggered(Position());
  OnFall();
  Hide();
}

void SAlien::ShowFigure(int index) {
  if (figure) figure->SetRig(ObjectPrefabs().GetAlienAnimation(index));
}

void SAlien::SetBaseSpeed(float speed) {
  alienProperties.speed = speed;
  if (movement) movement->SetDefaultSpeed(speed);
}

void SLinearMoveAlien::OnEnabled() {
  SAlien::OnEnabled();
  DelayCallAction(&SLinearMoveAlien::Hide, GameSeconds(kAlienExistent));
}

void SItemChest::OnEnabled() {
  // No spawner gives a chest a type, so it mends itself, and the challenge's factor must not pile up.
  const float maxHealth = alienProperties.health = alienProperties.maxHealth;
  SAlien::OnEnabled();
  // The base has just raised both numbers. With 100 and a factor of 1.5, health stays at 150 for
  // this showing while the maximum returns to 100, from which the next one starts.
  alienProperties.maxHealth = maxHealth;
}

void SItemChest::OnAlienDie(DamageMessage /*message*/) {
  Events().OnItemChestDestroyed(Position());
  OnFall();
  Hide();
}

}  // namespace quarnix
