#pragma once

#include <string>
#include <vector>

#include "data/config/EquipmentType.h"
#include "data/config/SkillType.h"
#include "data/json/Fields.h"

namespace quarnix {

/// Each list of numbers starts at level 1. A skill leaves out the lists that it does not use.
struct SkillConfig {
  std::string name;
  /// Entry i is what the card says while the skill is at level i, so entry 0 introduces it.
  std::vector<std::string> descriptions;
  std::vector<float> power;
  std::vector<int> number;
  std::vector<float> existentTime;
  std::vector<float> coolDown;
  std::vector<float> projectileScale;
  std::vector<float> rotateSpeed;
  std::vector<float> projectileSpeed;

  QUARNIX_FIELDS(name, descriptions, power, number, existentTime, coolDown, projectileScale, rotateSpeed,
                 projectileSpeed)
};

struct SkillCollection {
  std::vector<SkillConfig> skillConfigs;

  QUARNIX_FIELDS(skillConfigs)
};

/// An active skill evolves once its partner, `relateSkill`, has reached `requiredLevel`.
/// The recipe shows one star more than that, so 0 is right for a partner that need only be held.
struct SkillEvolutionConfig {
  std::vector<SkillType> activeSkill;
  std::vector<SkillType> relateSkill;
  std::vector<int> requiredLevel;

  QUARNIX_FIELDS(activeSkill, relateSkill, requiredLevel)
};

/// The skill that a run starts with, by the weapon worn.
struct EquipmentSkillConfig {
  std::vector<EquipmentType> equipments;
  std::vector<SkillType> skills;

  QUARNIX_FIELDS(equipments, skills)
};

/// One entry for each `BossSkillType`.
struct BossSkillConfig {
  std::vector<float> power;
  std::vector<float> coolDown;
  std::vector<int> number;
  std::vector<float> aimSpeed;
  std::vector<float> projectileSpeed;
  std::vector<float> moveSpeed;

  QUARNIX_FIELDS(power, coolDown, number, aimSpeed, projectileSpeed, moveSpeed)
};

}  // namespace quarnix
