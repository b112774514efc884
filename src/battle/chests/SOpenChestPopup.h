#pragma once

#include <vector>

#include "data/config/SkillType.h"
#include "engine/scene/Template.h"
#include "ui/popup/SPausingPopup.h"

namespace quarnix {

class Label;
class SItemBox;
class SSkillBox;
class Widget;

/// The places in the middle of the screen that won boxes move to.
class SRewardTemplate : public Component {
 public:
  void DisplayPositions(int amount);

  std::vector<Ref<Widget>> tempPositions;
};

/// The skill chest: lights race round a ring of boxes and stop on one, three or five, which are granted as
/// the popup closes.
class SOpenChestPopup : public SPausingPopup {
 public:
  void StartTrain();
  void GetRewardsAndCloseMenu();

  /// The ring's slots in order. Three lights need thirteen of them or more.
  std::vector<Ref<SceneObject>> itemBoxsContainer;
  Template<SSkillBox> skillBoxPrefab;
  Template<SItemBox> healthBoxPrefab, goldBoxPrefab;
  Ref<SAnimAppearance> nextButton, closeButton;

  Ref<SceneObject> rewardDisplayer, iconRewardContainer;
  Ref<Widget> shadown;
  Ref<SRewardTemplate> rewardTemplate;

  bool coinCounterEnable = true;
  Ref<SceneObject> coinBox;
  Ref<Label> coinText;

  Event<> OnTrainAnimationStart, OnTrainAnimationEnd;

 protected:
  virtual void SetupItemsToDisplay();
  virtual int GetNumberOfReward() const;

  int SlotCount() const { return int(itemBoxsContainer.size()); }
  /// Puts the box into the next free slot, hidden.
  void AddBox(const Ref<SItemBox>& box);

  /// The slots that can be won are the first this many.
  int candidates = 0;

 private:
  void OnCreated() override;
  void OnOpenAnimationEnd() override { StartCoroutine(DisplayBoxes()); }

  Routine DisplayBoxes();
  void StartCoinRewardCounter(float duration);
  void OnEveryCoinValueUpdate(int coins);
  Routine RunOneBlockTrain();
  Routine RunThreeBlockTrain();
  Routine RunFiveBlockTrain();
  void EndTrain();
  Routine StartRewardDisplay();
  SItemBox& BoxAt(int slot) const { return *itemBoxes_[size_t(slot)]; }

  std::vector<Ref<SItemBox>> itemBoxes_;
  /// By slot, and empty for a ring without skills.
  std::vector<SkillType> skillsToDisplay_;
  /// How many different skills the ring shows.
  int maxIndex_ = 0;
  std::vector<int> rewardIndexs_;
  int coinReward_ = 0;
};

/// The arena's chest, whose ring holds nothing but coins.
class SCoinChestPopup : public SOpenChestPopup {
 public:
  Template<SItemBox> coinBoxS, coinBoxM, coinBoxL;

 private:
  void SetupItemsToDisplay() override;
  int GetNumberOfReward() const override;
};

}  // namespace quarnix
