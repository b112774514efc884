#pragma once

#include <memory>
#include <vector>

#include "data/config/ProgressionTypes.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Equipment;
class PopUpEquipment;
class StateMachine;

/// A guided tour of a new function. Each step lays a button over a control and presses that for the player.
class TutorialPopup : public SPopupMenu {
 public:
  /// Its states are the steps.
  Ref<StateMachine> stateMachine;

  /// At once, without popping in.
  void Display() override { SGameUI::Display(); }

 protected:
  static void SelectTab(FunctionType tab);
};

class STalentTutorial : public TutorialPopup {
 public:
  void ClickTalentState() { SelectTab(FunctionType::Talent); }
  void ClickFirstTalent();
  void ClickUpgradeButton();
};

class STrialTutorial : public TutorialPopup {
 public:
  void ClickTrialState() { SelectTab(FunctionType::Trial); }
};

/// From its first showing on, a tap on an item leads here and not to the item's usual popup.
class SEquipmentTutorial : public TutorialPopup {
 public:
  /// One of the steps.
  Ref<PopUpEquipment> popUpEquipment;

  void ClickEquipmentState() { SelectTab(FunctionType::Hero); }
  void ClickEquipment();
  void ClickEquipButton();

 private:
  void OnCreated() override;
  void OnEquipmentClicked(const std::shared_ptr<Equipment>& item);
};

}  // namespace quarnix
