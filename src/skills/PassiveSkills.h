#pragma once

#include "skills/Skill.h"

namespace quarnix {

/// A skill that changes one of the hero's numbers at each level, by the table's percentage for that level.
template <SkillType kType>
class PassiveSkill : public Skill {
 public:
  PassiveSkill() : Skill(kType) {}
};

// These set their number, so the way in which the level was reached makes no difference.

class CrownSkill final : public PassiveSkill<SkillType::Crown> {
  void OnLevelUpFinish() override;
};

class RecoverySkill final : public PassiveSkill<SkillType::Recovery> {
  void OnLevelUpFinish() override;
};

class InfluenceSkill final : public PassiveSkill<SkillType::Influence> {
  void OnLevelUpFinish() override;
};

class CooldownSkill final : public PassiveSkill<SkillType::Cooldown> {
  void OnLevelUpFinish() override;
};

class DurationSkill final : public PassiveSkill<SkillType::Duration> {
  void OnLevelUpFinish() override;
};

class VelocitySkill final : public PassiveSkill<SkillType::Velocity> {
  void OnLevelUpFinish() override;
};

// These multiply their number once for each level-up, however many levels it spans.

class ArmorSkill final : public PassiveSkill<SkillType::Armor> {
  void OnLevelUpFinish() override;
};

class MaxHealthSkill final : public PassiveSkill<SkillType::MaxHealth> {
  void OnLevelUpFinish() override;
};

class WingSkill final : public PassiveSkill<SkillType::Wing> {
  void OnLevelUpFinish() override;
};

class MagetSkill final : public PassiveSkill<SkillType::Magent> {
  void OnLevelUpFinish() override;
};

class DamageSkill final : public PassiveSkill<SkillType::Damage> {
  void OnLevelUpFinish() override;
};

}  // namespace quarnix
