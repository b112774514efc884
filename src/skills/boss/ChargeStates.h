#pragma once

#include "skills/boss/SNewBossSkill.h"

namespace quarnix {

class SDamagePlayer;
class SIceBomb;

/// The boss aims along a growing lane and then charges down it.
class SCrashSkillState : public SNewBossSkill {
 public:
  /// The field that hurts during the charge.
  Template<SDamagePlayer> damagePlayer;
  Ref<SceneObject> objectContainer;
  Ref<SceneObject> preview;
  Vec3 previewStartScale{1}, previewEndScale{1};

 protected:
  void SpawnSkillObjects() override;

 private:
  void OnDisabled() override;
  Routine SkillCoroutine() override;

  Ref<SDamagePlayer> field_;
};

/// The same charge, for a boss that carries ice bombs.
class SCrashIceBombState : public SCrashSkillState {
 public:
  Template<SIceBomb> iceBomb;

 private:
  void SpawnSkillObjects() override;

  UDynamicPool<SIceBomb> icebombPool_;
};

/// The boss runs straight on and turns only at walls.
class SRunAroundState : public SNewBossSkill {
 private:
  void OnDisabled() override;
  Routine SkillCoroutine() override;
};

}  // namespace quarnix
