#pragma once

#include <array>

#include "data/reward/Collectible.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Button;
class Canvas;
class Label;
class SCollectibleItem;
class SRewardDisplayer;

/// Names one milestone.
class SChapterChestMedal : public BehaviourCore {
 public:
  Ref<Label> surviveMinutes, chapter;
  /// May be left out.
  Ref<SceneObject> checkMarkIcon;

  /// Without a milestone it hides.
  void DisplayInfoIfPossible(int id);
};

/// The screen on which the milestones that were reached are claimed, one at a time and in order.
class SChapterChestMenu : public SGameUI {
 public:
  Ref<Canvas> canvas;
  Ref<SRewardDisplayer> rewardDisplayer;
  Ref<Label> instructionTop, instructionBottom;
  Ref<Button> claimButton;
  Ref<SCollectibleItem> iconBox;
  /// The milestone claimed last, the next, and the one after it.
  std::array<Ref<SChapterChestMedal>, 3> medals;

  void ClaimReward();
  /// Lets the top bar sink back into the home screen.
  void ResetCollectibleFieldDispay();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  void DisplayInfo();
  void DisplayNextReward();
  void DisplayButtonState();
  void UpdateRedNotification();

  /// The milestone that a claim pays, and what it pays.
  int middleDisplayId_ = 0;
  Collectible reward_;
};

}  // namespace quarnix
