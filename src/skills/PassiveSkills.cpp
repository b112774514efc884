/*
 * Puts each passive skill's power into effect on the hero once a level has been reached. Bonuses
 * of their own are overwritten, while armour, health, speed, magnet radius and damage are raised
 * from their present value. Where an event is raised, the number is written first, so that
 * listeners read the new one.
 */
#include "skills/PassiveSkills.h"

#include "battle/drops/SMagnet.h"
#include "battle/hud/Gauges.h"
#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"

namespace quarnix {

// Stored as a fraction: a power of 8 becomes 0.08.
void CrownSkill::OnLevelUpFinish() { GetPlayerProperties().addtionalExpPercentage = power / 100; }

void RecoverySkill::OnLevelUpFinish() {
  GetPlayerProperties().recoveryPercentage = power / 100;
  Events().OnRecoverySkillLevelUp();
}

void InfluenceSkill::OnLevelUpFinish() {
  GetPlayerProperties().skillRadiusPercentage = power / 100;
  Events().OnInfluenceSkillLevelUp();
}

// Stays in percent, because ActiveSkill::UpdateCoolDown divides by 100 itself. A skill already
// learnt feels it only at its next level-up.
void CooldownSkill::OnLevelUpFinish() { GetPlayerProperties().coolDownPercentage = power; }

void DurationSkill::OnLevelUpFinish() {
  GetPlayerProperties().skillDurationPercentage = power / 100;
  Events().OnSkillDurationChange();
}

void VelocitySkill::OnLevelUpFinish() { GetPlayerProperties().projectileSpeedPercentage = power; }

void ArmorSkill::OnLevelUpFinish() {
  PlayerProperties& player = GetPlayerProperties();
  // Starts from the raised value: two level-ups of 10 percent take 100 to 110 and then 121.
  player.armor = RaisedByPercent(player.armor, power);
}

void MaxHealthSkill::OnLevelUpFinish() {
  PlayerProperties& player = GetPlayerProperties();
  player.maxHealth = RaisedByPercent(player.maxHealth, power);
  // The gauge keeps its own maximum and has to be told, if there is one.
  if (const Ref<SPlayerGause>& gauge = Player().playerGause) gauge->SetMaxHealth(player.maxHealth);
}

void WingSkill::OnLevelUpFinish() {
  PlayerProperties& player = GetPlayerProperties();
  player.speed = RaisedByPercent(player.speed, power);
}

void MagetSkill::OnLevelUpFinish() {
  SMagnet& magnet = *Player().magnet;
  magnet.SetRadius(RaisedByPercent(magnet.Radius(), power));
}

void DamageSkill::OnLevelUpFinish() {
  PlayerProperties& player = GetPlayerProperties();
  player.damage = RaisedByPercent(player.damage, power);
}

}  // namespace quarnix
