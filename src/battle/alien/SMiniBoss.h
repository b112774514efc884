#pragma once

#include "battle/alien/SAlien.h"

namespace quarnix {

class BossSkill;

/// A large pooled alien that leaves a skill chest, and may fire fans of fireballs.
class SMiniBoss : public SAlien {
 public:
  /// The index is that of its figure.
  void ChangeType(int index) override;

  /// Set before it is first shown.
  bool activateSkill = false;
  /// What its death has decided.
  bool spawnChestAfterDie = false;

 private:
  std::unique_ptr<DamageReceiver> InstantiateDamageReceiver() override;
  void OnFirstFrame() override;
  void OnAlienDie(DamageMessage message) override;

  /// Stands for a moment.
  void StopMovement();
  void EnableMovement();

  std::optional<float> templateDamage_;
  std::shared_ptr<BossSkill> miniBossSkill_;
};

}  // namespace quarnix
