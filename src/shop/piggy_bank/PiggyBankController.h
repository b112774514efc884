#pragma once

#include <algorithm>

#include "core/ClassInstanceCore.h"
#include "data/config/ShopTypes.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SPopupMenu;
struct PiggyBankData;

/// The gems that a piggy bank of one size holds at least and at most.
struct GemRange {
  int min = 0, max = 0;

  int Clamp(int gems) const { return std::max(std::min(gems, max), min); }
};

/// Fills the piggy bank after each run, and moves a full one on through its sale to the next size.
class PiggyBankController : public ClassInstanceCore {
 public:
  Template<SPopupMenu> piggyBankPopupPrefab;

  static PiggyBankData& Data();
  /// Of the bank's present size.
  static GemRange Range();
  static PiggySize GetNextSize(PiggySize size);

  /// On from a run's result until the home screen has flown its gems in, across the scene change between
  /// them.
  static bool EffectEnable();
  static void SetEffectEnable(bool enable);

  void Init();
  /// False if, when the scene was loaded, the bank had been broken too recently.
  bool IsAvailable() const { return piggyBankAvailable_; }

  void SavePreviousAccumulatedGem();
  void CalculateAccumulatedGem(int minutes, bool isWin);

  /// Only on the first home screen of a launch.
  void CheckAndAddPopupToQueue();
  void SpawnPopup();

 private:
  void CheckLoginDay();

  bool piggyBankAvailable_ = false;
};

}  // namespace quarnix
