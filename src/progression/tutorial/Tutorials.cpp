#include "progression/tutorial/Tutorials.h"

#include "core/GameEvent.h"
#include "core/StateMachine.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "equipment/item_popup/DowngradeEquipmentMenu.h"
#include "equipment/item_popup/PopUpEquipment.h"

namespace quarnix {

void TutorialPopup::SelectTab(FunctionType tab) { Events().ActiveNavButton(ToInt(tab)); }

void STalentTutorial::ClickFirstTalent() { Events().OnFirstTalentClicked(); }
void STalentTutorial::ClickUpgradeButton() { Events().OnTalentTooltipClicked(); }

void SEquipmentTutorial::OnCreated() {
  SPopupMenu::OnCreated();
  Events().OnEquipmentClickedInTutorial.Set(this, &SEquipmentTutorial::OnEquipmentClicked);
  DataController().GetGameData().tutorialData.SetTutorialOfType(TutorialType::Equipment, true);
}

void SEquipmentTutorial::ClickEquipment() {
  Events().OnAnEquipmentTutorialClicked();
  // No item has answered, so there is nothing to teach.
  if (!popUpEquipment->Object().IsActive()) Destroy();
}

void SEquipmentTutorial::ClickEquipButton() { Events().OnEquipmentPopupTutorialClicked(); }

void SEquipmentTutorial::OnEquipmentClicked(const std::shared_ptr<Equipment>& item) {
  popUpEquipment->SetUpPopup(item);
  popUpEquipment->downgradeEquipmentMenu->SetEquipment(item);
  stateMachine->ChangeState(popUpEquipment->Object());
  popUpEquipment->Display();
}

}  // namespace quarnix
