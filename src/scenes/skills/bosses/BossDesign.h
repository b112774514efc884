#pragma once

#include "scenes/battle/combat/BossFrame.h"
#include "skills/boss/SNewBossSkill.h"

namespace quarnix {

class SAnimationEventInvoker;

/// Puts a boss together from its attacks, one for each health band from the top down, three at most:
/// `BossDesign(scene, "Ramhorn", "bosses/ramhorn").Charge().RunAround().Boss()`.
/// A `clip` is the one of the figure's two attack clips that goes with the attack.
class BossDesign {
 public:
  BossDesign(Scene& scene, std::string name, Rig figure);

  BossDesign& FireRings(std::string clip);
  BossDesign& BouncingFireballs(std::string clip);
  BossDesign& Cannon(std::string clip);
  /// Both flame types; they differ in their numbers only.
  BossDesign& Flame(std::string clip, BossSkillType type);
  BossDesign& Thunder(std::string clip);
  BossDesign& Waves(std::string clip);
  BossDesign& ThrownBombs(std::string clip);
  BossDesign& Poison(std::string clip);
  BossDesign& Charge();
  BossDesign& IcyCharge();

  // A boss does not come back from these, so they are for its last band.
  BossDesign& IceBombs(std::string clip);
  BossDesign& BouncingBombs();
  /// The boss keeps the speed of its run, so this too is for its last band.
  BossDesign& RunAround();

  Ref<SNewBoss> Boss() const { return frame_.boss; }

 private:
  template <class Skill>
  Ref<Skill> Add(BossSkillType type);
  template <class Skill>
  Ref<Skill> AddCharge(BossSkillType type);
  template <class Skill>
  Ref<Skill> AddAimed(BossSkillType type, Template<SceneObject> warning);

  /// The skill's own animator state, which walks on when it has played.
  AnimatorState& Gesture(const SNewBossSkill& skill, std::string clip, float seconds);
  /// A gesture that raises the enter and start moments, and the finish as the figure strikes.
  AnimatorState& Attack(const SNewBossSkill& skill, std::string clip, float windUpSeconds);
  void GallopWhile(AnimationSkillState parameter);

  BossFrame frame_;
  Ref<SAnimationEventInvoker> relay_;
};

}  // namespace quarnix
