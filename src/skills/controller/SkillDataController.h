#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/ClassInstanceCore.h"
#include "data/config/SkillType.h"

namespace quarnix {

class Skill;

/// What a level-up may show.
struct SkillOffer {
  std::vector<SkillType> skills;
  /// There were more candidates than fit on the cards.
  bool refreshSuccessfully = false;
};

/// How many skills of each kind are held.
struct SkillCounts {
  int activeSkill = 0, passiveSkill = 0;
};

struct UpgradableSkills {
  /// Can be taken or raised by a level.
  std::vector<SkillType> equipableSkills;
  /// At their last level, with their partner held.
  std::vector<SkillType> evolableSkills;
};

/// The skills that the hero holds in a run, and those that may come next.
class SkillDataController : public ClassInstanceCore {
 public:
  /// Of actives and of passives alike.
  static constexpr int kMaxSkillsPerKind = 6;

  SkillDataController();

  /// Null when it is not held.
  Skill* GetSkill(SkillType type) const;
  int GetCurrentSkillLevel(SkillType type) const;
  void AddNewEquipedSkill(std::shared_ptr<Skill> skill);
  const std::vector<std::shared_ptr<Skill>>& GetAllEquipedSkills() const { return equipedSkill; }
  SkillCounts CheckNumberOfSkillPerType() const;
  /// True of the black drone once the white one has evolved.
  bool IsAbsorbed(SkillType type) const;

  /// Takes the starting skill from the weapon that is worn.
  void PickDefaultSkill();
  /// The skills of the other weapons are not offered any more.
  void RemoveEquipmentSkill();

  /// Evolutions first, then upgrades and new skills in a random order.
  SkillOffer GetSkillsToUpgrade(std::span<const SkillType> ignoredSkills = {}) const;
  UpgradableSkills GetClassifiedUpgradableSkills(std::span<const SkillType> ignoredSkills = {}) const;
  /// Those of both lists that are held already.
  std::vector<SkillType> GetAllUpgradableSkills(const UpgradableSkills& candidates) const;

  /// In the order of granting.
  std::vector<std::shared_ptr<Skill>> equipedSkill;
  SkillType defaultSkilltype = SkillType::Dagger;

 private:
  /// The whole pool while the kind has a free slot, and after that what is held of it.
  std::vector<SkillType> CandidatesOfKind(bool active) const;
  bool CanEvolve(SkillType type) const;
  void OnSkillEvolution(SkillType type);

  std::vector<SkillType> activeSkillType_, passiveSkillType_;
};

}  // namespace quarnix
