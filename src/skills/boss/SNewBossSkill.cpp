/*
 * A boss attack loads its numbers from the data tables at creation and then builds its objects.
 * Entering the state starts the coroutine and sets the movement speed, each only if its flag asks
 * for it. Pooled objects hang under one shared parent, made on demand and destroyed with the
 * skill.
 */
#include "skills/boss/SNewBossSkill.h"

#include "battle/movement/SMovement.h"
#include "battle/player/SPlayer.h"
#include "battle/stats/RunChapter.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"

namespace quarnix {

std::string_view NameOf(AnimationSkillState state) {
  // Looked up by position, so the order must match the enum.
  constexpr std::string_view kNames[] = {"Crash", "Skill1", "Skill2", "Skill3"};
  return kNames[ToIndex(state)];
}

void SNewBossSkill::OnCreated() {
  // The base values must be loaded first, since the updates derive from them. SpawnSkillObjects
  // comes last so that an override can already read power and number.
  UpdateBaseAttributes();
  UpdateNumber();
  UpdatePower();
  UpdateCoolDown();
  SpawnSkillObjects();
}

void SNewBossSkill::UpdateBaseAttributes() {
  const SDataFactory& tables = DataFactory();
  basePower_ = tables.GetBossSkillPower(bossSkillType);
  baseNumber_ = tables.GetBossSkillNumber(bossSkillType);
  baseCooldown_ = tables.GetBossSkillCoolDown(bossSkillType);
  aimSpeed = tables.GetBossSkillAimSpeed(bossSkillType);
  baseSpeed = tables.GetBossMoveSpeed(bossSkillType);
  projectileSpeed = tables.GetBossProjectileSpeed(bossSkillType);
}

void SNewBossSkill::UpdatePower() {
  power = DataFactory().GetAlienAddtionalPower(EnemyPowerChapter()) * basePower_;
}

void SNewBossSkill::OnEnabled() {
  if (startSkillCoroutineOnEnable) StartSkillCoroutine();
  if (applyMovementSpeedOnEnable) {
    movement->characterProperties->speed = baseSpeed;
    movement->SetDefaultSpeed(baseSpeed);
  }
}

void SNewBossSkill::OnDestroyed() {
  if (hazards_) hazards_->Destroy();
}

const SceneObject& SNewBossSkill::Player() { return GameInstance().player->Object(); }

SceneObject& SNewBossSkill::Hazards() {
  if (!hazards_) hazards_ = GetScene().Create("BossHazards");
  return *hazards_;
}

void SSkillTimeLimit::OnEnabled() {
  DelayCall({this, [this] { ChangeState("WalkingState"); }}, GameSeconds(seconds_));
}

}  // namespace quarnix
