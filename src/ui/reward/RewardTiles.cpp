/*
 * Fills reward tiles with their pictures and amounts. A collectible tile takes either a bare type,
 * whose pictures come from the icon manager, or a reward that supplies its own, and both ways
 * write the number through SetCollectedAmount. The stored amount changes at once even when the
 * text counts up to it. Equipment tiles draw on the equipment icon manager instead.
 */
#include "ui/reward/RewardTiles.h"

#include "core/SGameInstance.h"
#include "data/icons/IconManager.h"
#include "data/reward/Equipment.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/ShortAmount.h"

namespace quarnix {

Picture SCollectibleItem::Icon() const { return icon->GetPicture(); }

void SCollectibleItem::SetCollectibleToDisplay(CollectibleType type, int count) {
  // Set first, since DisplayIcon chooses the pictures by it.
  collectibleType = type;
  DisplayIcon();
  SetCollectedAmount(count);
  amountText->SetVisible(type != CollectibleType::RemoveAds);
}

void SCollectibleItem::SetRewardToDisplay(const IReward& reward, int count, bool isAmountString,
                                          bool isChangeBackGround) {
  id = reward.ID();
  ShowReward(reward, count, isChangeBackGround);
  // Added after ShowReward, which writes the text afresh: "5" becomes "5h". A later change of the
  // amount writes it without the suffix.
  if (isAmountString) amountText->SetText(amountText->Text() + "h");
  // ShowReward hides the amount for equipment alone, so this has to come after it.
  if (collectibleType == CollectibleType::RemoveAds) amountText->SetVisible(false);
}

void SCollectibleItem::ShowReward(const IReward& reward, int count, bool isChangeBackGround) {
  collectibleType = CollectibleType{reward.ID()};
  icon->SetPicture(reward.GetIcon());
  if (isChangeBackGround) background->SetPicture(reward.GetBackground());
  SetCollectedAmount(count);
  // Set both ways, so a tile that showed equipment before gets its amount back for the next
  // reward.
  amountText->SetVisible(reward.ID() != IReward::kEquipmentID);
}

void SCollectibleItem::DisplayIcon() {
  const IconManager& icons = *GameInstance().iconManager;
  background->SetPicture(icons.GetCollectibleBackground(collectibleType));
  icon->SetPicture(overrideIcon ? overrideIcon : icons.GetCollectibleIcon(collectibleType));
}

void SCollectibleItem::SetCollectedAmount(int count) {
  // A count still running would write over the new text at its next step.
  countUp_.Stop();
  amount = count;
  amountText->SetText(ShortAmount(count));
}

void SCollectibleItem::SetColor(Color color) {
  background->SetColor(color);
  icon->SetColor(color);
}

void SCollectibleItem::UpdateAmountWithAnimText(int newValue) {
  countUp_.Stop();
  // The exchange stores the new amount and hands the old one to the count. Going from 100 to 250,
  // `amount` is 250 already while the text starts at 100. A further change during the count starts
  // from 250, not from the number on show.
  countUp_ =
      TweenValue(this, double(std::exchange(amount, newValue)), double(newValue),
                 [this](double value) { amountText->SetText(ShortAmount(int(value))); }, {.seconds = 1});
}

void SCollectibleItemHideEquipment::SetRewardToDisplay(const IReward& reward, int count, bool,
                                                       bool isChangeBackGround) {
  ShowReward(reward, count, isChangeBackGround);
  // The icon is replaced after ShowReward, which sets the reward's own. Without an override
  // picture that one stays.
  if (reward.ID() == IReward::kEquipmentID && overrideEquipment) icon->SetPicture(overrideEquipment);
  if (reward.ID() == IReward::kBlueprintID && overrideBlueprint) icon->SetPicture(overrideBlueprint);
}

void SEquipmentItem::SetDisplay(std::shared_ptr<Equipment> item) {
  equipment = std::move(item);
  const EquipmentIconManager& icons = *GameInstance().equipmentIconManager;
  // The item must not be null. Its tier and type are used here, and the tile's own fields of those
  // names, which DisplayIcon reads, stay as they were.
  background->SetPicture(icons.GetEquipmentBackground(equipment->tier));
  icon->SetPicture(icons.GetEquipmentIcon(equipment->type, equipment->tier));
  if (backgroundCategory) backgroundCategory->SetPicture(icons.GetCategoryBackground(equipment->tier));
  if (iconCatagory) iconCatagory->SetPicture(icons.GetEquipmentCategoryIcon(equipment->category));
}

void SEquipmentItem::DisplayIcon(bool isQuestionMark) {
  const EquipmentIconManager& icons = *GameInstance().equipmentIconManager;
  background->SetPicture(icons.GetEquipmentBackground(tier));
  icon->SetPicture(isQuestionMark ? questionMark : icons.GetEquipmentIcon(type, tier));
}

void SRewardContainer::SetRewardToDisplay(std::shared_ptr<IReward> shown) {
  reward = std::move(shown);
  icon->SetPicture(reward->GetIcon());
  background->SetPicture(reward->GetBackground());
}

}  // namespace quarnix
