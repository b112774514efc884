#include "skills/Skill.h"

#include "battle/player/SPlayer.h"
#include "core/SGameInstance.h"
#include "data/SDataFactory.h"

namespace quarnix {

Skill::Skill(SkillType type) : skillType(type), maxSkillLevel(SDataFactory::GetNumberOfLevels(type)) {}

SPlayer& Skill::Player() { return *GameInstance().player; }

void Skill::LevelUp(int upToLevel) { ReachLevel(std::clamp(upToLevel, 1, maxSkillLevel + 1)); }

void Skill::ReachLevel(int newLevel) {
  level = newLevel;
  UpdateSkillData();
  UpdatePower();
  OnLevelUpFinish();
}

void Skill::UpdateSkillData() { basePowerPercentage = DataFactory().GetSkillPower(skillType, level); }

}  // namespace quarnix
