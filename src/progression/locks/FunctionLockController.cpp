#include "progression/locks/FunctionLockController.h"

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "progression/locks/SFunctionUnlockMenu.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {

bool IsFunctionAvailable(FunctionType type) {
  return ServiceAccess::DataController().GetGameData().functionLockSateData.GetFunctionLockState(type) ==
         LockState::Available;
}

void FunctionLockController::Init() {
  GameData& save = DataController().GetGameData();
  functionLockSateData_ = &save.functionLockSateData;
  // A shop tutorial cut short before its normal chest leaves the hero locked, while the chests that it or the
  // shop opened put items in the bag. The home screen announces the hero as the tutorial would have.
  if (!save.equipments.collection.empty() && !IsFunctionAvailable(FunctionType::Hero))
    Unlock(FunctionType::Hero);
}

void FunctionLockController::UnlockTalent() { Unlock(FunctionType::Talent); }

void FunctionLockController::UnlockHero() {
  Unlock(FunctionType::Hero);
  Events().OnFunctionUnlocked(FunctionType::Hero);
}

void FunctionLockController::UnlockShop() {
  Unlock(FunctionType::Shop);
  if (!std::exchange(functionLockSateData_->addKeyWhenUnlockShop, false)) return;
  SDataController& data = DataController();
  data.SetEpicChestKey(AddedToBalance(data.EpicChestKey(), 1));
  data.SetChestKey(AddedToBalance(data.ChestKey(), 1));
}

void FunctionLockController::CheckAndUnlockFunctionWhenWin(int currentChapter) {
  using enum FunctionType;
  if (currentChapter == 1) {
    for (const FunctionType type : {DailyReward, DailyQuest, PiggyBank, ChapterChest, LimitedOffer})
      UnlockSilently(type);
  } else if (currentChapter == 2) {
    Unlock(Trial);
    UnlockSilently(AFKEarning);
  }
}

void FunctionLockController::CheckAndAddPopupToQueue() {
  std::vector<FunctionType> functions = functionLockSateData_->FunctionsToNotify();
  std::erase_if(functions, [this](FunctionType type) { return std::ranges::count(announcing_, type) > 0; });
  if (functions.empty()) return;
  // A menu that still waits for its turn announces what has opened since, too.
  if (!waitingMenu_) {
    waitingMenu_ = Instantiate(functionUnlockMenu, {.inactive = true});
    PopupMenuManager().AddPopupToQueue(waitingMenu_, {this, &FunctionLockController::OnMenuShown});
  }
  waitingMenu_->displayedFunctions = std::move(functions);
}

void FunctionLockController::OnMenuShown() {
  const Ref<SFunctionUnlockMenu> menu = std::exchange(waitingMenu_, nullptr);
  announcing_.insert(announcing_.end(), menu->displayedFunctions.begin(), menu->displayedFunctions.end());
  menu->OnAnnounced = {this, &FunctionLockController::SetAnnounced};
}

void FunctionLockController::SetAnnounced(FunctionType type) {
  // Only now: a menu, or a tutorial behind it, lost to a quit or a kill before its turn is shown again on the
  // next launch.
  std::erase(announcing_, type);
  functionLockSateData_->SetNotified({type});
  DataController().SaveData();
}

void FunctionLockController::Unlock(FunctionType type) {
  functionLockSateData_->SetFunctionState(type, LockState::Available);
}

void FunctionLockController::UnlockSilently(FunctionType type) {
  Unlock(type);
  functionLockSateData_->GetFunctionState(type).notificationEnable = false;
}

}  // namespace quarnix
