/*
 * Shows one owned item and carries out what its buttons ask for. SetUpPopup stores the item and
 * fills in the widgets; the price and its colours come from UpdateRequire, which runs on the first
 * frame and after each change. Wearing moves the record between the bag and the worn list, then
 * closes the popup. Upgrading raises the level and takes coins and blueprints in one step, and
 * fast upgrading repeats that step until it is refused. These changes end in OnEquipmentChange,
 * which other screens follow.
 */
#include "equipment/item_popup/PopUpEquipment.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/config/EquipmentConfig.h"
#include "data/icons/IconManager.h"
#include "data/save/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "equipment/tiles/SEquipment.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "equipment/upgrade/UpgradePrice.h"
#include "progression/tutorial/TutorialController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/ShortAmount.h"

namespace quarnix {
namespace {

constexpr Color kDarkText = Color::Hex(0x2E2E2E);
/// From Normal to God.
constexpr Color kRarityColors[] = {Color::Hex(0x7790A1), Color::Hex(0x019301), Color::Hex(0x2171FF),
                                   Color::Hex(0x9A20DE), Color::Hex(0xF69008), Color::Hex(0xE3301E)};
constexpr float kEquipVolume = 0.5f;

EquipmentCollection& Owned() { return ServiceAccess::DataController().GetGameData().equipments; }

/// Moves the item between the bag and the hero.
void SetWorn(const std::shared_ptr<Equipment> item, bool worn) {
  // The pointer is taken by value on purpose. BtnEquip passes an element of the worn list itself,
  // and a reference to it could not be relied on once that list changes.
  item->Remove();
  (worn ? Owned().equiping : Owned().collection).push_back(item);
  item->isEquip = worn;
}

}  // namespace

void STierInfo::SetInfo(const TierInfo& info, int tier) { description->SetText(info.GetDesctiption(tier)); }

void STierInfo::SetUnlock(bool isUnlock) {
  icon->SetPicture(isUnlock ? sprites.front() : sprites.back());
  description->SetColor(isUnlock ? kWhite : kDarkText);
}

void PopUpEquipment::OnCreated() {
  SPopupMenu::OnCreated();
  Events().OnEquipmentPopupTutorialClicked.Set(this, &PopUpEquipment::BtnEquip);
  GameInstance().tutorialController->AddHandPointTransform(TutorialHandPointTransform::EquipButton,
                                                           btnEquip->Object());
}

void PopUpEquipment::SetUpPopup(std::shared_ptr<Equipment> item) {
  // Must come first, because all the calls below read equipment_.
  equipment_ = std::move(item);
  btnEquip->SetVisible(!CheckIfEquiped());
  btnUnequip->SetVisible(CheckIfEquiped());
  SetUpEquipment();
  UpdateInfo();
  UpdateTierDescriptions();
  UpdateUnlockInfoTier();
  DisplayPowerIcon(equipment_->category);
}

void PopUpEquipment::RefreshEquipmentData() {
  // SetUpPopup receives its own copy of the pointer, so moving that copy back into equipment_ does
  // no harm.
  SetUpPopup(equipment_);
  if (equipmentDisplayer) equipmentDisplayer->RefreshEquipment();
  UpdateRequire();
  Events().OnEquipmentChange();
}

// Compares pointers: another item of the same type and level does not count.
bool PopUpEquipment::CheckIfEquiped() const { return std::ranges::count(Owned().equiping, equipment_) > 0; }

void PopUpEquipment::SetUpEquipment() {
  bgEquipment->SetPicture(equipment_->GetBackground());
  bgCategory->SetPicture(equipment_->GetBackgroundCategory());
  iconCategory->SetPicture(equipment_->GetIconCategory());
  imgEquipment->SetPicture(equipment_->GetIcon());
  blueprintIcon->SetPicture(GameInstance().equipmentIconManager->GetBlueprintIcon(equipment_->category));
}

void PopUpEquipment::UpdateInfo() {
  const TierInfo info = DataFactory().GetTierInfo(equipment_->type);
  textName->SetText(info.name);
  textDescription->SetText(info.description);
  txtLevelTop->SetText(fmt::format("Level {}", equipment_->level));
  textLevel->SetText(fmt::format("Level: {}/{}", equipment_->level, MaxLevelText(equipment_->tier)));
  textValue->SetText(fmt::format("+ {}", equipment_->GetPower()));
}

void PopUpEquipment::UpdateRequire() {
  // The price is looked up by the current level and pays for the step to the next one.
  const auto [goldRequire, blueprintRequire] = UpgradePrice::At(equipment_->level);
  textBlueprintRequire->SetText(
      fmt::format("{}/{}", Owned().Blueprint(equipment_->category).amount, blueprintRequire));
  Events().OnUpdateCollectible();
  textCoinRequire->SetText(fmt::format("{}/{}", ShortAmount(DataController().Coin()), goldRequire));

  // Each label is coloured by its own resource, so one can show a shortage while the other stays
  // white. The buttons go by CheckUpgradable as a whole.
  const ResourceCondition means = EquipmentUpgradableChecker::Afford(*equipment_);
  textBlueprintRequire->SetColor(means.enoughPiece ? kWhite : shortColor);
  textCoinRequire->SetColor(means.enoughCoin ? kWhite : shortColor);
  textLevel->SetColor(EquipmentUpgradableChecker::IsAtMaxLevel(*equipment_) ? shortColor : kWhite);
  upgradeButtons->SetGreyed(!GameInstance().equipmentUpgradableChecker->CheckUpgradable(*equipment_));
}

void PopUpEquipment::UpdateTierDescriptions() {
  const TierInfo info = DataFactory().GetTierInfo(equipment_->type);
  // Box k belongs to kInfoTiers[k]; the two arrays have the same size and must keep the same
  // order.
  for (size_t box = 0; box < infoBoxes.size(); ++box) infoBoxes[box]->SetInfo(info, kInfoTiers[box]);
  // An item without text for the first tier hides that box. The call sets both states, so the box
  // returns if the popup is given another item.
  infoBoxes.front()->Object().SetActive(!info.GetDesctiption(kInfoTiers.front()).empty());
}

void PopUpEquipment::UpdateUnlockInfoTier() {
  const int tier = equipment_->tier;
  for (size_t box = 0; box < infoBoxes.size(); ++box) infoBoxes[box]->SetUnlock(tier >= kInfoTiers[box]);
  // upper_bound counts the listed tiers that are at or below this one, and that count picks the
  // colour. Below kGoodTier it is 0, at kBetterTier 2, and from kGodTier on 5, the last of the six
  // colours. This needs kInfoTiers in ascending order.
  imgTier->SetColor(kRarityColors[std::ranges::upper_bound(kInfoTiers, tier) - kInfoTiers.begin()]);
  SetSubTierString();
}

void PopUpEquipment::SetSubTierString() { textTier->SetText(RarityText(*equipment_)); }

void PopUpEquipment::DisplayPowerIcon(EquipmentCategory category) {
  // Relies on the order of the enum: categories before Helmet show the attack icon, Helmet and
  // those after it the health icon.
  iconAtk->SetVisible(category < EquipmentCategory::Helmet);
  iconHp->SetVisible(category >= EquipmentCategory::Helmet);
}

void PopUpEquipment::SetupDowngradeButton() {
  // Either kind of reset is enough to enable the button; an item at level 1 and subtier 0 has
  // neither.
  const bool isLevelDownPossible = equipment_->level > 1, isDowngradePossible = equipment_->GetSubTier() > 0;
  downgradeButton->SetInteractable(isLevelDownPossible || isDowngradePossible);
}

void PopUpEquipment::BtnEquip() {
  // Only an item in the bag can be put on. A second tap while the popup closes ends here, because
  // the first has already moved the item to the worn list.
  if (std::ranges::count(Owned().collection, equipment_) == 0) return;
  EquipmentList& worn = Owned().equiping;
  // One item is worn per category, so the one found here goes back to the bag before the new one
  // is added. If the slot is free, find returns end() and nothing is taken off.
  const auto old = std::ranges::find(worn, equipment_->category, &Equipment::category);
  if (old != worn.end()) SetWorn(*old, false);
  SetWorn(equipment_, true);
  FinishWearing();
}

void PopUpEquipment::BtnUnequip() {
  if (!CheckIfEquiped()) return;
  SetWorn(equipment_, false);
  FinishWearing();
}

void PopUpEquipment::FinishWearing() {
  // Raised after the lists are final, so listeners see the new set.
  Events().OnEquipmentChange();
  PlaySfxEquipEquipment();
  CloseBtn();
}

void PopUpEquipment::PlaySfxEquipEquipment() const {
  SoundController().PlayOneShot(sfxEquipEquipment, AudioType::UI, kEquipVolume);
}

bool PopUpEquipment::BtnUpgrade() {
  if (!GameInstance().equipmentUpgradableChecker->CheckUpgradable(*equipment_)) return false;
  // Has to be read before the level goes up. Going from level 5 to 6 costs At(5); read after the
  // increment, it would charge the price of the step after that.
  const auto [goldRequire, blueprintRequire] = UpgradePrice::At(equipment_->level);
  ++equipment_->level;
  DataController().SetCoin(DataController().Coin() - goldRequire);
  Owned().Blueprint(equipment_->category).amount -= blueprintRequire;

  // These calls read the raised level and the reduced amounts, so they show the price of the next
  // step and whether the player can pay it.
  UpdateRequire();
  UpdateInfo();
  SetupDowngradeButton();
  TrackUpgrade(goldRequire);
  Events().OnEquipmentChange();
  return true;
}

void PopUpEquipment::TrackUpgrade(int coinsPaid) const {
  const EquipmentUpgradableChecker& checker = *GameInstance().equipmentUpgradableChecker;
  const FirebaseEventTracker& tracker = *GameInstance().firebaseEventTracker;
  // The condition of an item that lacks nothing reads like that of one which lacks everything.
  if (!checker.IsAtMaxLevel(*equipment_) && !checker.CheckUpgradable(*equipment_)) {
    // Runs after the purchase, so it reports what is lacking for the next level, not for the one
    // just bought.
    tracker.TrackNotEnoughUpgradeResource(checker.CheckUpgradableCondition(*equipment_));
  }
  tracker.TrackUpgradeEquipment(*equipment_);
  tracker.TrackGoldSpend(TrackingDefinition::UPGRADE_EQUIPMENT_SOURCE, coinsPaid);
}

void PopUpEquipment::BtnUpgradeWithAnimation() {
  // A refused upgrade plays no flash.
  if (BtnUpgrade()) PlayFlashAnimation();
}

void PopUpEquipment::BtnFastUpgrade() {
  // Every level asks for two saves, and one tap may buy dozens.
  const SaveBatch batch;
  // The level tells afterwards whether anything was bought. Going from 3 to 8 takes five passes of
  // BtnUpgrade, each with its own event and tracking, but plays one flash; a tap that buys nothing
  // plays none.
  const int before = equipment_->level;
  while (BtnUpgrade()) continue;
  if (equipment_->level > before) PlayFlashAnimation();
}

void PopUpEquipment::PlayFlashAnimation() { flashAnimator->Play("FlashTotal"); }

}  // namespace quarnix
