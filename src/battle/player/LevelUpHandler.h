#pragma once

#include "battle/stats/CharacterProperties.h"
#include "core/ClassInstanceCore.h"

namespace quarnix {

/// Turns a run's experience into the hero's levels.
class LevelUpHandler : public ClassInstanceCore {
 public:
  explicit LevelUpHandler(CharacterProperties& properties) : characterProperties_(properties) {}

  /// What goes beyond the level's need is dropped.
  void ExpAcquired(float exp);
  void SetCurrentLevel(int level);
  void SetCurrentExp(float exp) { currentExp = exp; }

  /// With the experience gathered in this level.
  Callback<float> OnExpAcquired;
  Callback<> OnPlaySfxLevelUp;

  int nextLevelExp = 0;
  float currentExp = 0;
  /// Experience is lost while this is false.
  bool enabled = true;
  /// Above 0 from a level-up until its card is picked.
  int numberOfLevelUp = 0;

 private:
  void LevelUp();

  CharacterProperties& characterProperties_;
};

}  // namespace quarnix
