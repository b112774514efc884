#pragma once

#include <vector>

#include "data/config/BattleTypes.h"

namespace quarnix {

/// The rules that challenge cards bend, at their neutral values.
struct RunModifiers {
  float buffHealth = 1;
  float buffDamage = 1;
  float buffSpeed = 1;
  /// Multiplies healing.
  float buffReduceHealth = 1;
  float buffExp = 1;
  /// Cards offered at a level-up.
  int numberOfSkillLevelUp = 3;
  /// Above 0, evolved skills join the starting one; at -1 no evolution is offered.
  int numberOfSkillStart = 0;
  float buffHealthEnemy = 1;
  float buffSpeedEnemy = 1;
  bool isReceiveChestWhenBossDie = true;
};

/// The day's challenge cards and what they do to a run.
class BuffPlayerManager : public RunModifiers {
 public:
  /// Applies every card, in order.
  void GetChallenge();
  void Challenge(TypeChallenge card);
  void Reset() { static_cast<RunModifiers&>(*this) = {}; }

  bool doubleSkillLevelUp = false;
  std::vector<TypeChallenge> challenges;
};

}  // namespace quarnix
