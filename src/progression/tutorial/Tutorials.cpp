/*
 * Runs the guided tours by raising the events that stand for the player's presses. The equipment
 * and shop tours also receive the answers, which fill a popup or the chest menu and make it the
 * current step. They look for the answer right after raising the event, so it has to come within
 * that call. Without one, the tour moves on or ends.
 */
#include "progression/tutorial/Tutorials.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "equipment/item_popup/DowngradeEquipmentMenu.h"
#include "equipment/item_popup/PopUpEquipment.h"
#include "progression/locks/FunctionLockController.h"
#include "shop/chests/SGatchaChestMenu.h"

namespace quarnix {

void TutorialPopup::SelectTab(FunctionType tab) { Events().ActiveNavButton(ToInt(tab)); }

void STalentTutorial::ClickFirstTalent() { Events().OnFirstTalentClicked(); }
void STalentTutorial::ClickUpgradeButton() { Events().OnTalentTooltipClicked(); }

void SEquipmentTutorial::OnCreated() {
  SPopupMenu::OnCreated();
  Events().OnEquipmentClickedInTutorial.Set(this, &SEquipmentTutorial::OnEquipmentClicked);
  // Marked at creation and not after the last step, so a tour that is left midway counts as well.
  DataController().GetGameData().tutorialData.SetTutorialOfType(TutorialType::Equipment, true);
}

// An item that answers the event leads to OnEquipmentClicked, which shows the popup before the
// test below.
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

void SShopTutorial::OnCreated() {
  SPopupMenu::OnCreated();
  Events().OnEpicChestShopTutorialOpened.Set(this, &SShopTutorial::OnEpicChestOpened);
  Events().OnNormalChestShopTutorialOpened.Set(this, &SShopTutorial::OnNormalChestOpened);
}

void SShopTutorial::OpenEpicChest() {
  Events().OnEpicChestTutorialClicked();
  // An inactive menu means that Reveal has not run, so no epic chest was opened.
  if (!gatchaChestMenu->Object().IsActive()) ChangeNormalChestTutIfPossible();
}

void SShopTutorial::OpenNormalChest() {
  Events().OnNormalChestTutorialClicked();
  // Only OnNormalChestOpened sets this flag. If it is still false after the event, the chest
  // stayed shut and the tour is over.
  if (!isNormalChestOpened_) Destroy();
}

// Serves after both chests. After the epic one the flag is false and the normal chest's step
// follows; after the normal one it is true and the tour ends.
void SShopTutorial::ChangeNormalChestTutIfPossible() {
  if (isNormalChestOpened_) return Destroy();
  stateMachine->ChangeState(*normalChestTutState);
}

void SShopTutorial::OnEpicChestOpened(const Items& items) { Reveal(items, ChestType::Epic); }

void SShopTutorial::OnNormalChestOpened(const Items& items) {
  isNormalChestOpened_ = true;
  // The same menu showed the epic chest, so its items are cleared before the new ones go in.
  gatchaChestMenu->Clear();
  Reveal(items, ChestType::Normal);
  FunctionLockController& locks = *GameInstance().functionLockController;
  // The unlock comes first, so that the check which queues popups runs with it already done.
  locks.UnlockHero();
  locks.CheckAndAddPopupToQueue();
}

void SShopTutorial::Reveal(const Items& items, ChestType chest) {
  gatchaChestMenu->SetRewards(items, chest);
  stateMachine->ChangeState(gatchaChestMenu->Object());
  gatchaChestMenu->Display();
}

void SShopTutStateOne::OnFirstFrame() { Events().OnShopAutoScrollStart(); }

}  // namespace quarnix
