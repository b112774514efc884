#pragma once

#include <vector>

#include "data/reward/Collectible.h"
#include "progression/TaskBox.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class SRewardDisplayer;

/// The row of one achievement.
class SAchievementBox : public TaskBox {
 public:
  Event<const std::vector<Collectible>&> OnAchivementClaimed;
  AchievementType achievementType{};
  Ref<Label> numberGem;

  void SetUpOnStart();
  void SetUpAchievementBox();
  void ClaimAchivementGem();
  void GoNowAchievement();

 private:
  void OnFirstFrame() override { SetUpOnStart(); }
};

/// The achievements' page of the quest popup.
class SAchievementPopup : public SPopupMenu {
 public:
  Ref<SRewardDisplayer> rewardDisplayer;
  std::vector<Ref<SAchievementBox>> achievementBoxes;

  void OnRewardAchievement(const std::vector<Collectible>& rewards);
  void UpdateLockStateDailyQuest();
  /// Puts the rows that can be claimed on top.
  void SortAchievementBoxes();

 private:
  void OnFirstFrame() override;
};

}  // namespace quarnix
