/*
 * Ranks a skill card by what the hero holds. An active skill at its top level comes first with
 * 100; other active skills score by their level or by how many are held, and the rest start low
 * and rise when they are the partner that a held skill needs to evolve.
 */
#include "playtest/autoplay/CardChoice.h"

#include "core/SGameInstance.h"
#include "data/SDataFactory.h"
#include "skills/Skill.h"
#include "skills/controller/SkillDataController.h"

namespace quarnix {
namespace {

/// A few strong weapons beat many weak ones.
constexpr int kEnoughActiveSkills = 3;

/// The weapon is what brings a boss down.
bool IsWeaponSkill(SkillType type) {
  return std::ranges::count(ServiceAccess::DataFactory().GetEquipmentSkillList(), type) > 0;
}

}  // namespace

int AppealOfCard(SkillType type) {
  const SkillDataController& skills = *ServiceAccess::GameInstance().skillDataController;
  const auto& held = skills.GetAllEquipedSkills();
  const int level = skills.GetCurrentSkillLevel(type);

  if (IsActiveSkill(type)) {
    if (level == kMaxSkillLevel) return 100;
    // At level 2 a weapon scores 77, ahead of the 70 for a new skill, and another skill 62, behind
    // it.
    if (level > 0) return (IsWeaponSkill(type) ? 75 : 60) + level;
    const auto actives = std::ranges::count_if(held, IsActiveSkill, &Skill::skillType);
    return actives < kEnoughActiveSkills ? 70 : 45;
  }

  int appeal = type == SkillType::Damage || type == SkillType::Cooldown ? 50 : 30;
  for (const auto& skill : held) {
    const bool helpsEvolve = level == 0 && IsActiveSkill(skill->skillType) && !skill->evolution &&
                             ServiceAccess::DataFactory().GetEvolutionRelateSkill(skill->skillType) == type;
    // The partner of a level 3 skill gets 64, which beats the plain 30 or 50.
    if (helpsEvolve) appeal = std::max(appeal, 40 + 8 * skill->level);
  }
  return appeal;
}

}  // namespace quarnix
