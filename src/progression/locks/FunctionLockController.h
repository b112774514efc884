#pragma once

#include <vector>

#include "core/ClassInstanceCore.h"
#include "data/config/ProgressionTypes.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SFunctionUnlockMenu;
struct FunctionLockSateData;

/// Whether the player has opened this function of the home screen.
bool IsFunctionAvailable(FunctionType type);

/// Opens the home screen's functions as runs are finished, and has each announced once. Its unlocks leave the
/// saving to the caller.
class FunctionLockController : public ClassInstanceCore {
 public:
  Template<SFunctionUnlockMenu> functionUnlockMenu;

  void Init();

  void UnlockTalent();
  void UnlockHero();
  /// The first time, it also gives a key for each chest.
  void UnlockShop();
  void CheckAndUnlockFunctionWhenWin(int currentChapter);

  void CheckAndAddPopupToQueue();

 private:
  void Unlock(FunctionType type);
  void UnlockSilently(FunctionType type);
  void OnMenuShown();
  /// As the function's tutorial shows, or, for one without, as its menu closes.
  void SetAnnounced(FunctionType type);

  FunctionLockSateData* functionLockSateData_ = nullptr;
  /// Queued and not yet shown.
  Ref<SFunctionUnlockMenu> waitingMenu_;
  /// Shown, and not yet announced in full: their tutorials wait for their turn.
  std::vector<FunctionType> announcing_;
};

}  // namespace quarnix
