#pragma once

#include <array>
#include <vector>

#include "core/ClassInstanceCore.h"
#include "data/config/BattleTypes.h"
#include "data/reward/Collectible.h"

namespace quarnix {

/// Draws the day's challenge: one card that helps the player, and three that hinder.
class SDailyChallenge : public ClassInstanceCore {
 public:
  static constexpr int kCards = 4;
  /// A card that hinders has this many times the value of its counterpart.
  static constexpr int kCounterpartFactor = 10;
  /// Today's difficulty until the first run locks it.
  static constexpr Difficult kNotPlayed{-1};

  /// The day of the year of the last draw.
  static int LastLoginTime();
  static void SetLastLoginTime(int day);

  /// On a new day, frees the difficulty, closes the chests and draws new cards.
  void CheckAndGenerateChallenge();
  /// Draws that many cards, and saves.
  static void GenerateChallenge(int number);
  /// Three different numbers from 1 to 8, none of them `excluded`.
  static std::array<int, 3> GenerateThreeRandomNumbers(int excluded);

  /// The day's cards that are in force at a difficulty.
  static std::vector<TypeChallenge> CardsFor(Difficult difficulty);
  /// What the chest of that boss, from 1, holds. Its coins grow with the chapters unlocked.
  static std::vector<Collectible> ChestOf(Difficult difficulty, int boss);
};

}  // namespace quarnix
