#pragma once

#include "core/ClassInstanceCore.h"
#include "data/config/ProgressionTypes.h"

namespace quarnix {

class PlayerProperties;

/// Brings the special talents that the player owns into one run.
class TalentSpecialHandler : public ClassInstanceCore {
 public:
  explicit TalentSpecialHandler(PlayerProperties& playerProperties) : playerProperties_(playerProperties) {}

  /// Once a run, after the hero's numbers are calculated.
  void LoadSpecialTalentData();
  /// Offers the free skill, if it is owned, just after the run's clock has started.
  void TriggerAddtionalSkillAcquiranceIfPossible();

 private:
  void Apply(TalentSpecialType type);
  void EnhanceEquipment();

  PlayerProperties& playerProperties_;
  bool addtionalSkillAcquired_ = false;
};

}  // namespace quarnix
