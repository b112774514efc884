/*
 * Looks up the numbers and texts of skills, the pairs that evolve, the skills of equipment and the
 * values of boss skills. A player skill is first turned into its row, and the level then picks a
 * value from one of that row's lists. Pairs are kept as parallel lists, where a match in one gives
 * the position to read in another. Boss skills have no level: the skill type itself picks the
 * value.
 */
#include <algorithm>

#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/config/Tables.h"

namespace quarnix {
namespace {

constexpr float kDefaultProjectileScale = 1;
constexpr float kDefaultRotateSpeed = 100;
constexpr float kDefaultProjectileSpeed = 10;
// Stands for the required level of a skill without an evolution pair, so a check against any level
// below 100 fails.
constexpr int kUnreachableLevel = 100;

// Returns a reference into the tables, so reading one value does not copy the whole row.
const SkillConfig& Row(const Tables& tables, SkillType type) {
  return EntryAt(tables.skillCollection.skillConfigs, RowOf(type));
}

// The default covers an empty list only. With no `projectileScale` values the answer is 1 at any
// level, while a list with even one value is left to `EntryFor`.
float AtLevel(const std::vector<float>& values, int level, float whenAbsent) {
  return values.empty() ? whenAbsent : EntryFor(values, level);
}

}  // namespace

// Clamps to a row that exists: with 20 rows, row 25 becomes 19 and row -1 becomes 0.
int SDataFactory::GetSkillIndex(SkillType skillType) const {
  return std::clamp(RowOf(skillType), 0, static_cast<int>(tables_->skillCollection.skillConfigs.size()) - 1);
}
std::string SDataFactory::GetSkillName(SkillType skillType) const { return Row(*tables_, skillType).name; }
std::string SDataFactory::GetSkillDescription(SkillType skillType, int level) const {
  return EntryAt(Row(*tables_, skillType).descriptions, level);
}
float SDataFactory::GetSkillPower(SkillType skillType, int level) const {
  return EntryFor(Row(*tables_, skillType).power, level);
}
int SDataFactory::GetSkillNumber(SkillType skillType, int level) const {
  return EntryFor(Row(*tables_, skillType).number, level);
}
float SDataFactory::GetCoolDownTime(SkillType skillType, int level) const {
  return EntryFor(Row(*tables_, skillType).coolDown, level);
}
float SDataFactory::GetProjectileScale(SkillType skillType, int level) const {
  return AtLevel(Row(*tables_, skillType).projectileScale, level, kDefaultProjectileScale);
}
float SDataFactory::GetRotateSpeed(SkillType skillType, int level) const {
  return AtLevel(Row(*tables_, skillType).rotateSpeed, level, kDefaultRotateSpeed);
}
float SDataFactory::GetProjectileSpeed(SkillType skillType, int level) const {
  return AtLevel(Row(*tables_, skillType).projectileSpeed, level, kDefaultProjectileSpeed);
}
float SDataFactory::GetExistentTime(SkillType skillType, int level) const {
  return EntryFor(Row(*tables_, skillType).existentTime, level);
}

// Goes from the active skill to its partner, and gives `None` for a skill that has no pair.
SkillType SDataFactory::GetEvolutionRelateSkill(SkillType skillType) const {
  const SkillEvolutionConfig& pairs = tables_->skillEvolutionConfig;
  return AtMatch(pairs.activeSkill, skillType, pairs.relateSkill).value_or(SkillType::None);
}

// The reverse of `GetEvolutionRelateSkill`. Several active skills may share one partner, so this
// gives a list in table order: with active skills A, B, C and partners X, Y, X, asking for X gives
// A and C. It is empty when nothing matches.
std::vector<SkillType> SDataFactory::GetRelateActiveSkill(SkillType relateSkill) const {
  const SkillEvolutionConfig& pairs = tables_->skillEvolutionConfig;
  std::vector<SkillType> skills;
  for (std::size_t i = 0; i < pairs.activeSkill.size(); ++i) {
    // The two lists are read at the same position, so `relateSkill` must have an entry for each
    // active skill.
    if (pairs.relateSkill[i] == relateSkill) skills.push_back(pairs.activeSkill[i]);
  }
  return skills;
}

int SDataFactory::GetRelateSkillRequiredLevel(SkillType skillType) const {
  const SkillEvolutionConfig& pairs = tables_->skillEvolutionConfig;
  return AtMatch(pairs.activeSkill, skillType, pairs.requiredLevel).value_or(kUnreachableLevel);
}

SkillType SDataFactory::GetEquipmentSkill(EquipmentType equipmentType) const {
  const EquipmentSkillConfig& weapons = tables_->equipmentSkillConfig;
  return AtMatch(weapons.equipments, equipmentType, weapons.skills).value_or(SkillType::None);
}

// A copy of the whole column in table order; a skill that two kinds of equipment share appears
// twice.
std::vector<SkillType> SDataFactory::GetEquipmentSkillList() const {
  return tables_->equipmentSkillConfig.skills;
}

float SDataFactory::GetBossSkillPower(BossSkillType skillType) const {
  return EntryFor(tables_->bossSkillConfig.power, skillType);
}
float SDataFactory::GetBossSkillCoolDown(BossSkillType skillType) const {
  return EntryFor(tables_->bossSkillConfig.coolDown, skillType);
}
float SDataFactory::GetBossSkillAimSpeed(BossSkillType skillType) const {
  return EntryFor(tables_->bossSkillConfig.aimSpeed, skillType);
}
float SDataFactory::GetBossMoveSpeed(BossSkillType skillType) const {
  return EntryFor(tables_->bossSkillConfig.moveSpeed, skillType);
}
float SDataFactory::GetBossProjectileSpeed(BossSkillType skillType) const {
  return EntryFor(tables_->bossSkillConfig.projectileSpeed, skillType);
}
int SDataFactory::GetBossSkillNumber(BossSkillType skillType) const {
  return EntryFor(tables_->bossSkillConfig.number, skillType);
}

}  // namespace quarnix
