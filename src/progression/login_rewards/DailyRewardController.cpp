/*
 * Counts login days in the saved data and queues the popup that pays for them. A day counts only
 * when its date differs from the last one counted and the previous reward was claimed. While the
 * popup waits in the queue `waitingPopup_` prevents a second one, and after its turn the saved
 * `popupShown` does.
 */
#include "progression/login_rewards/DailyRewardController.h"

#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/login_rewards/SDailyRewardPopup.h"
#include "services/test_tools/Cheat.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {

DailyRewardData& DailyRewardController::Data() { return DataController().GetGameData().dailyRewardData; }

// Chests lie two days apart: with the chest of day 2 opened, login day 3 gives 2 < 2 and nothing
// is due, while day 4 gives 2 < 3 and one is.
bool DailyRewardController::IsProgressChestDue() {
  return Data().lastestUnlockedChestDay < Data().loginTime - 1;
}

void DailyRewardController::CheckFirstTimeLogin() {
  // A negative value means that no first login has been recorded; later logins leave the date
  // alone.
  if (Data().firstLoginTime < 0) Data().firstLoginTime = Utils::DayOfYear(Now());
}

void DailyRewardController::CheckAndAddPopupToQueue() {
  // The test popup takes its day from the cheat and leaves the saved count untouched.
  if (const Cheat& cheat = *GameInstance().cheat; cheat.dailyRewardCheat) {
    PopupMenuManager().AddPopupToQueue(CreatePopup(cheat.loginDays));
    return;
  }

  DailyRewardData& data = Data();
  const int today = Utils::DayOfYear(Now());
  if (!IsFunctionAvailable(FunctionType::DailyReward)) return;
  if (today != data.lastLoginTime && data.claimRewardInDay) {
    data.claimRewardInDay = false;
    data.lastLoginTime = today;
    CountOn(data.loginTime);
    data.popupShown = false;
    SetRedDot(ConditionType::DailyReward, true);
  } else if (data.popupShown || waitingPopup_) {
    // A day counted whose popup was lost before its turn shows it again, and counts nothing twice.
    return;
  }
  waitingPopup_ = CreatePopup(data.loginTime);
  PopupMenuManager().AddPopupToQueue(waitingPopup_, {this, [this] {
                                                       waitingPopup_ = nullptr;
                                                       Data().popupShown = true;
                                                       DataController().SaveData();
                                                     }});
}

void DailyRewardController::CheckAndInvokeProgressRedNotification() {
  if (IsProgressChestDue()) SetRedDot(ConditionType::DailyReward, true);
}

// Displays the popup at once, outside the queue, and does not change `popupShown`.
void DailyRewardController::SpawnPopup() { CreatePopup(Data().loginTime)->Display(); }

Ref<SDailyRewardPopup> DailyRewardController::CreatePopup(int loginDays) const {
  // The popup fills its boxes from `loginDays` on its first frame, so the number is set while it
  // is still inactive.
  Ref<SDailyRewardPopup> popup = Instantiate(dailyRewardPopupPrefab, {.inactive = true});
  popup->loginDays = loginDays;
  return popup;
}

}  // namespace quarnix
