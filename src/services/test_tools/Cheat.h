#pragma once

#include <vector>

#include "data/config/SkillType.h"

namespace quarnix {

/// The testers' switches. Nothing saves them, so they last until the scene is loaded again.
class Cheat {
 public:
  /// Every level-up offers `cheatSkills`.
  bool enableSkillCheat = false;
  std::vector<SkillType> cheatSkills;
  /// Every orb gives `expAmount`.
  bool enableExpCheat = false;
  int expAmount = 100;
  /// Every run gives `userExpAmount` of account experience.
  bool enableUserExpCheat = false;
  int userExpAmount = 1000;
  /// Every home screen offers the login reward of day `loginDays`.
  bool dailyRewardCheat = false;
  int loginDays = 1;
  /// Offline earnings count `offlineHours`.
  bool offlineRewardCheat = false;
  int offlineHours = 1;
  bool enablePlayerImmortal = false;
  bool enablePiggyBankSale = false;
};

}  // namespace quarnix
