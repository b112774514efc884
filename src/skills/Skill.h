#pragma once

#include <algorithm>
#include <memory>

#include "core/ClassInstanceCore.h"
#include "data/config/SkillType.h"

namespace quarnix {

class SPlayer;
class SceneObject;
struct ISkillBulletReferences;

/// Something that the hero has learnt for the length of a run. It is made at level 0 and only ever rises.
class Skill : public ClassInstanceCore {
 public:
  /// Null for a type that is no skill. The caller goes on with SpawnSkillObjects, a LevelUp and
  /// StartSkillCoroutine, in that order.
  static std::shared_ptr<Skill> InstantiateNewSkill(SkillType skillType, SceneObject& playerFollower,
                                                    const ISkillBulletReferences& references);

  Skill(const Skill&) = delete;
  virtual ~Skill() = default;

  virtual void SpawnSkillObjects() {}
  void LevelUp() { ReachLevel(NextLevel()); }
  /// Goes straight to a level between the first and the evolution.
  void LevelUp(int upToLevel);
  virtual void StartSkillCoroutine() {}
  /// Takes the skill out of play.
  virtual void TriggerHidden() { isHidden = true; }

  /// The table's power of this skill at any level.
  float CalculatePowerAfterBuff(int atLevel) const;
  bool ReachMaxLevel() const { return level >= maxSkillLevel; }

  const SkillType skillType;
  const int maxSkillLevel;
  int level = 0;
  /// The damage of an active skill's hit, or a passive skill's percentage.
  float power = 0;
  bool evolution = false;
  bool isHidden = false;

 protected:
  explicit Skill(SkillType type);

  static SPlayer& Player();

  virtual int NextLevel() const { return std::max(level, 0) + 1; }
  virtual void UpdateSkillData();
  virtual void UpdatePower() { power = basePowerPercentage; }
  virtual void OnLevelUpFinish() {}

  float basePowerPercentage = 0;

 private:
  void ReachLevel(int newLevel);
};

}  // namespace quarnix
