#pragma once

#include <memory>
#include <vector>

#include "core/StateMachine.h"
#include "data/config/ProgressionTypes.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Equipment;
class PopUpEquipment;
class SGatchaChestMenu;
enum class ChestType;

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

/// Has the player open the two chests whose keys came with the shop. Their items open the Hero tab.
class SShopTutorial : public TutorialPopup {
 public:
  /// Both are steps.
  Ref<SGatchaChestMenu> gatchaChestMenu;
  Ref<SceneObject> normalChestTutState;

  void ClickShopState() { SelectTab(FunctionType::Shop); }
  /// Without the key, these two pass over their chest.
  void OpenEpicChest();
  void OpenNormalChest();
  /// Goes on to the normal chest, or ends the tutorial after it.
  void ChangeNormalChestTutIfPossible();

 private:
  using Items = std::vector<std::shared_ptr<Equipment>>;

  void OnCreated() override;
  void OnEpicChestOpened(const Items& items);
  void OnNormalChestOpened(const Items& items);
  void Reveal(const Items& items, ChestType chest);

  bool isNormalChestOpened_ = false;
};

/// The step that brings the shop's chests into view.
class SShopTutStateOne : public State {
 private:
  void OnFirstFrame() override;
};

}  // namespace quarnix
