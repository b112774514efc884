/*
 * Runs the level-up that all skills share; both forms of LevelUp end in ReachLevel.
 */
#include "skills/Skill.h"

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"

namespace quarnix {

Skill::Skill(SkillType type) : skillType(type), maxSkillLevel(SDataFactory::GetNumberOfLevels(type)) {}

SPlayer& Skill::Player() { return *GameInstance().player; }

// With 5 ordinary levels, 9 becomes 6, the evolution, and 0 becomes 1.
void Skill::LevelUp(int upToLevel) { ReachLevel(std::clamp(upToLevel, 1, maxSkillLevel + 1)); }

void Skill::ReachLevel(int newLevel) {
  // Set first, because the table is read for this level and the power follows from it.
  level = newLevel;
  UpdateSkillData();
  UpdatePower();
  OnLevelUpFinish();
}

float Skill::CalculatePowerAfterBuff(int atLevel) const {
  return DataFactory().GetSkillPower(skillType, atLevel);
}

void Skill::UpdateSkillData() { basePowerPercentage = CalculatePowerAfterBuff(level); }

}  // namespace quarnix
