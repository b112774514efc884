/*
 * Moves quests to the claimable state as they are reported, and clears them when the day of the
 * year changes. The quest states live in the game data, while the reset day, the points and the
 * popup flag live in the saved preferences. A reset also builds the day's popup and queues it, and
 * the flag stays off until the popup's turn comes.
 */
#include "progression/quests/DailyQuestController.h"

#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SavedPreferences.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "progression/achievements/AchievementController.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/quests/SDailyQuestPopup.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr std::string_view DAILY_QUEST_LAST_LOGIN_TIME = "DailyQuestLastLoginTime";
constexpr std::string_view TOTAL_SCORES = "TotalScores";
/// 0 from a reset until its popup is shown; a save without it has shown its popups.
constexpr std::string_view DAILY_QUEST_POPUP_SHOWN = "DailyQuestPopupShown";

}  // namespace

int DailyQuestController::LastLoginTime() {
  // The default of -1 matches no day of the year, so a first run counts as a new day.
  return SavedPreferences::GetInt(DAILY_QUEST_LAST_LOGIN_TIME, -1);
}
void DailyQuestController::SetLastLoginTime(int day) {
  SavedPreferences::SetInt(DAILY_QUEST_LAST_LOGIN_TIME, day);
}
int DailyQuestController::TotalScores() { return SavedPreferences::GetInt(TOTAL_SCORES); }
void DailyQuestController::SetTotalScores(int points) { SavedPreferences::SetInt(TOTAL_SCORES, points); }

void DailyQuestController::CheckDailyQuest(DailyQuestType type) {
  GameData& save = DataController().GetGameData();
  if (save.GetDailyQuestLockState(type) == LockState::NotAvailableYet)
    save.SetDailyQuestLockState(type, LockState::Available);
}

void DailyQuestController::CheckAndInvokeDailyQuestRedNotification() {
  // Available means done but not yet claimed, so the dot goes out once no such quest is left.
  SetRedDot(ConditionType::DailyQuest,
            std::ranges::count(DataController().GetGameData().stateDailyQuest, LockState::Available) > 0);
}

void DailyQuestController::Report(DailyQuestType type) {
  CheckDailyQuest(type);
  CheckAndInvokeDailyQuestRedNotification();
}

void DailyQuestController::CheckAndAddPopupToQueue() {
  const int today = Utils::DayOfYear(Now());
  if (!IsFunctionAvailable(FunctionType::DailyQuest)) return;
  if (today == LastLoginTime()) {
    // A reset whose popup was lost before its turn shows it again, and resets nothing twice.
    if (SavedPreferences::GetFlag(DAILY_QUEST_POPUP_SHOWN, true) || waitingPopup_) return;
    CreatePopup();
    QueuePopup();
    return;
  }

  // Comes before the login quest is marked, or it would wipe that mark as well.
  ResetDailyQuest();
  CheckDailyQuest(DailyQuestType::Login);
  SDailyQuestPopup& popup = CreatePopup();
  // Zeroed first, because UpdateScores adds to the stored total. Its call with 0 then hands the
  // popup the new total and refreshes the red dot for the login quest.
  SetTotalScores(0);
  popup.UpdateScores(0);
  popup.ResetChests();
  QueuePopup();
  // From here on, further calls on the same day take the branch above and reset nothing.
  SetLastLoginTime(today);
  SavedPreferences::SetFlag(DAILY_QUEST_POPUP_SHOWN, false);
  GameInstance().achievementController->UpdateProgressAchievement(1, AchievementType::LoginDays);
}

void DailyQuestController::QueuePopup() {
  // Kept apart from dailyQuestPopup, which SpawnPopup replaces when it makes another popup in the
  // meantime.
  waitingPopup_ = dailyQuestPopup;
  PopupMenuManager().AddPopupToQueue(waitingPopup_, {this, [this] {
                                                       waitingPopup_ = nullptr;
                                                       SavedPreferences::SetFlag(DAILY_QUEST_POPUP_SHOWN,
                                                                                 true);
                                                       DataController().SaveData();
                                                     }});
}

void DailyQuestController::ResetDailyQuest() {
  std::ranges::fill(DataController().GetGameData().stateDailyQuest, LockState::NotAvailableYet);
}

// Shows a popup at once, past the queue, and leaves the flag for the day's popup untouched.
void DailyQuestController::SpawnPopup() { CreatePopup().Display(); }

SDailyQuestPopup& DailyQuestController::CreatePopup() {
  // Made inactive, so that the caller can set the scores and the chests before it is shown.
  dailyQuestPopup = Instantiate(dailyQuestPopupPrefab, {.inactive = true});
  return *dailyQuestPopup;
}

}  // namespace quarnix
