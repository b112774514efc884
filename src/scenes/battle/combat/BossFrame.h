#pragma once

#include "battle/alien/BossStates.h"
#include "battle/alien/SNewBoss.h"
#include "battle/movement/SMovement.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"

namespace quarnix {

/// What every boss is made of, before it is given its skills.
struct BossFrame {
  Ref<SNewBoss> boss;
  Ref<SPursuingLookMovement> movement;
  /// It has the states "Arrival", "Walk" and "Dead".
  Ref<Animator> animator;
  Ref<SWalkingState> walking;
  Ref<SDeadState> dead;

  /// A new state of the boss's machine, for the next health band down.
  template <class SkillState>
  Ref<SkillState> AddSkill(std::string name) const {
    const auto skill = boss->stateMachine->Object().AddChild(std::move(name)).Add<SkillState>();
    walking->bossSkillStates.push_back(skill);
    return skill;
  }
};

/// A hidden boss that makes its entrance, walks after the hero and dies.
BossFrame BuildBossFrame(Scene& scene, std::string name, Rig figure, float radius = 1.3f);

}  // namespace quarnix
