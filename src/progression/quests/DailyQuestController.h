#pragma once

#include "core/ClassInstanceCore.h"
#include "data/config/ProgressionTypes.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SDailyQuestPopup;

/// Keeps the day's quests: it takes the reports of what the player has done, and starts each day afresh.
class DailyQuestController : public ClassInstanceCore {
 public:
  Template<SDailyQuestPopup> dailyQuestPopupPrefab;
  /// The one made last.
  Ref<SDailyQuestPopup> dailyQuestPopup;

  /// The day of the year of the last reset.
  static int LastLoginTime();
  static void SetLastLoginTime(int day);
  /// The points claimed today.
  static int TotalScores();
  static void SetTotalScores(int points);

  /// Marks the quest as done, unless it is done or claimed already. The caller asks for the save.
  void CheckDailyQuest(DailyQuestType type);
  void CheckAndInvokeDailyQuestRedNotification();
  /// Both of the above, which is what nearly every reporter wants.
  void Report(DailyQuestType type);

  /// On a new day, resets the quests and queues the popup; queues again the popup of a reset never shown.
  void CheckAndAddPopupToQueue();
  void ResetDailyQuest();
  void SpawnPopup();

 private:
  SDailyQuestPopup& CreatePopup();
  void QueuePopup();

  /// The day's popup while it waits for its turn.
  Ref<SDailyQuestPopup> waitingPopup_;
};

}  // namespace quarnix
