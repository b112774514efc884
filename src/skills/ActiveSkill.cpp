/*
 * Supplies what attacking skills share: their numbers for a level, their aim and control of their
 * routine. A level-up first loads the table's values, then derives the power from the hero's
 * damage, and last applies the cooldown bonuses and raises the evolution event.
 */
#include "skills/ActiveSkill.h"

#include "battle/alien/SAlien.h"
#include "battle/hud/Gauges.h"
#include "battle/player/SAlienSensor.h"
#include "battle/player/SPlayer.h"
#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"

namespace quarnix {

Vec3 ActiveSkill::PlayerPosition() { return Player().Position(); }

Ref<SceneObject> ActiveSkill::ClosestAlien() {
  const Ref<SAlien>& alien = Player().alienSensor->closestAliens;
  // The sensor may still hold an alien whose object has been switched off, which counts as none.
  return alien && alien->Object().IsActive() ? &alien->Object() : nullptr;
}

const NeighbourPositions& ActiveSkill::Neighbours() { return *GameInstance().neighbourPositions; }

void ActiveSkill::StopCoroutineSkill() {
  // The handle is kept, so WasStarted() stays true.
  if (skillCoroutine_) skillCoroutine_->Stop();
}

void ActiveSkill::TriggerHidden() {
  Skill::TriggerHidden();
  HideSkillObjects();
  StopCoroutineSkill();
}

void ActiveSkill::UpdateSkillData() {
  Skill::UpdateSkillData();
  const SDataFactory& tables = DataFactory();
  baseNumber = tables.GetSkillNumber(skillType, level);
  baseCooldown = tables.GetCoolDownTime(skillType, level);
  projectileScale = tables.GetProjectileScale(skillType, level);
  rotateSpeed = tables.GetRotateSpeed(skillType, level);
  projectileSpeed = tables.GetProjectileSpeed(skillType, level);
}

// With a damage of 50, a percentage of 120 gives a power of 60.
void ActiveSkill::UpdatePower() { power = GetPlayerProperties().Damage() * basePowerPercentage / 100; }

void ActiveSkill::OnLevelUpFinish() {
  if (level > maxSkillLevel) evolution = true;
  // The event belongs to this one level, while the flag stays set above it.
  if (level == maxSkillLevel + 1) OnEvolutionTriggered();
  UpdateNumber();
  UpdateCoolDown();
}

void ActiveSkill::OnEvolutionTriggered() { Events().OnSkillEvolutionTriggered(skillType); }

// The bonuses add up before they are applied: 10, 5 and 5 percent turn 2 seconds into 1.6.
// UpdateSkillData has just reloaded the table's value, so reductions do not pile up over levels.
// From 100 percent on the cooldown is 0.
void ActiveSkill::UpdateCoolDown() {
  const PlayerProperties& player = GetPlayerProperties();
  const float reduction =
      player.cooldownDecreasement + player.coolDownPercentage + player.marsBeltCooldownPercentage;
  baseCooldown = std::max(baseCooldown - baseCooldown * reduction / 100, 0.0f);
}

// Ends after one frame unless a skill overrides it.
Routine ActiveSkill::SkillCoroutine() { co_yield NextFrame(); }

void ActiveSkill::StartCooldownAnimation() const {
  if (const Ref<SPlayerGause>& gauge = Player().playerGause) gauge->StartCooldownAnimation(baseCooldown);
}

}  // namespace quarnix
