#pragma once

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SDailyRewardPopup;
struct DailyRewardData;

/// Counts the days on which the player comes back. A reward left unclaimed pauses the count.
class DailyRewardController : public ClassInstanceCore {
 public:
  Template<SDailyRewardPopup> dailyRewardPopupPrefab;

  static DailyRewardData& Data();
  static bool IsProgressChestDue();

  void CheckFirstTimeLogin();
  /// On a new day, counts it and queues the popup; queues again the popup of a day counted but never shown.
  void CheckAndAddPopupToQueue();
  /// Only ever lights the dot: a claim puts it out.
  void CheckAndInvokeProgressRedNotification();
  void SpawnPopup();

 private:
  Ref<SDailyRewardPopup> CreatePopup(int loginDays) const;

  /// The day's popup while it waits for its turn.
  Ref<SDailyRewardPopup> waitingPopup_;
};

}  // namespace quarnix
