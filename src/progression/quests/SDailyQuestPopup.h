#pragma once

#include <vector>

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Button;
class Image;
class SDailyQuestProgress;
class SQuestBox;
class SRewardDisplayer;
struct Reward;

/// The popup with the day's quests on one tab and the achievements on the other.
class SDailyQuestPopup : public SPopupMenu {
 public:
  Ref<SDailyQuestProgress> dailyQuestProgress;
  Ref<SRewardDisplayer> rewardDisplayer;
  /// Where the claimed points fly to.
  Ref<Image> medalIcon;
  std::vector<Ref<SQuestBox>> questBoxes;
  Ref<Button> dailyQuestButton, achivementButton;
  Ref<SceneObject> dailyQuestMenu, achivementMenu;

  /// Adds to the day's points.
  void UpdateScores(int points);
  void ResetChests();
  void StartProgressAnimation();
  void TriggerMedalIconAnimation();
  void GoToQuestMenu() { ShowPage(true); }
  void GoToAchivementMenu() { ShowPage(false); }
  /// Puts the quests that can be claimed on top, and those that are claimed at the bottom.
  void SortUnlockedQuestBox();
  void UpdateLockStateDailyQuest();
  void OnChestOpened(const Reward& reward);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void ShowPage(bool quests);
};

}  // namespace quarnix
