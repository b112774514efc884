/*
 * Fills the tile of an owned item and opens its popup on a tap, unless a tutorial is listening and
 * takes the tap instead. A tile must be given its item before a tap or an upgrade check, since
 * both use equipment. Blueprint and material tiles share the face but only log their taps.
 */
#include "equipment/tiles/SEquipment.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "equipment/item_popup/DowngradeEquipmentMenu.h"
#include "equipment/item_popup/PopUpEquipment.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr Color kNewItemColor = Color::Hex(0xFFEB04);

/// The tutorial taps the first tile that was made since any tile went.
struct TutorialTile {
  bool first = false;
};

}  // namespace

void SEquipment::OnCreated() {
  // The exchange raises the flag and returns its old value. Of tiles A and B made in a row, A
  // finds false and subscribes, while B finds true and does not.
  if (!std::exchange(GetScene().Shared<TutorialTile>().first, true)) {
    Events().OnAnEquipmentTutorialClicked.Set(this, &SEquipment::BtnEquipment);
    Log("first equipment");
  }
  SInteractable::OnCreated();
}

void SEquipment::OnDestroyed() { GetScene().Shared<TutorialTile>().first = false; }

void SEquipment::SetUpEquipmentInBag(std::shared_ptr<Equipment> item) {
  equipment = std::move(item);
  ShowItem(*equipment);
  // Clears the mark on the shared record itself, so a refresh, or another tile of the same record,
  // shows the level again. It comes after ShowItem, which would overwrite both the text and the
  // colour.
  if (!std::exchange(equipment->newlyAdded, false)) return;
  txtLevel->SetText("New");
  txtLevel->SetColor(kNewItemColor);
}

void SEquipment::DisplayUpgradeIconIfPossible() {
  if (upgradeIcon) upgradeIcon->SetVisible(DeservesUpgradeIcon());
}

void SEquipment::HideUpgradeIcon() {
  if (upgradeIcon) upgradeIcon->SetVisible(false);
}

bool SEquipment::DeservesUpgradeIcon() const {
  return GameInstance().equipmentUpgradableChecker->CheckUpgradable(*equipment);
}

void SEquipment::SetTappable(bool tappable) {
  // Unlike IsTappable, this needs equipmentBtn to be there.
  equipmentBtn->SetInteractable(tappable);
  if (!tappable) DecreaseSize();
  SetAnimationOnInteract(tappable);
}

void SEquipment::BtnEquipment() {
  if (Events().OnEquipmentClickedInTutorial.HasListeners())
    return Events().OnEquipmentClickedInTutorial(equipment);

  // Made inactive, so that the item is in place before the queue shows the popup.
  const Ref<PopUpEquipment> popup = Instantiate(popUpEquipment, {.inactive = true});
  popup->equipmentDisplayer = this;
  popup->SetUpPopup(equipment);
  popup->downgradeEquipmentMenu->SetEquipment(equipment);
  PopupMenuManager().AddPopupToQueue(popup);
  PopupMenuManager().StartQueueIfIdle();
}

void SEquipmentBluePrint::SetUpEquipmentInBag(std::shared_ptr<Equipment> counter) {
  equipment = std::move(counter);
  ShowBlueprint(*equipment);
  txtAmount->SetText(fmt::format("x{}", equipment->Amount()));
}

void SEquipmentBluePrint::BtnEquipment() { Log("BlueprintClick"); }

void SEquipmentMaterial::BtnEquipment() { Log("materialClick"); }

}  // namespace quarnix
