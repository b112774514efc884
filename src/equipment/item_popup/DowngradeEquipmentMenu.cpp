/*
 * Works out the refund for resetting an item, shows it, and pays it out once. Enabling a page
 * computes payment_, which also decides whether the button can be pressed; GeyPayment uses it up,
 * resets the item, announces that and saves. The level page shares this flow and replaces only
 * PaymentFor and Downgrade. SetEquipment has to come before a page is enabled, since the page
 * reads the item from its own container.
 */
#include "equipment/item_popup/DowngradeEquipmentMenu.h"

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/reward/Reward.h"
#include "equipment/merge/MergeEquipmentAvailableChecker.h"
#include "equipment/tiles/SEquipment.h"
#include "equipment/upgrade/EquipmentDowngradeController.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix {
namespace {

/// Without the item itself, which is only for show.
RewardList GetResolvedPayment(RewardList payment) {
  std::erase_if(payment, [](const auto& reward) { return reward->ID() == IReward::kEquipmentID; });
  return payment;
}

}  // namespace

void SDowngradeMenuContent::OnEnabled() {
  equipmentContainer->RefreshEquipment();
  SetupPayment(*equipmentContainer->equipment);
  getPaymentButton->SetInteractable(!payment_.empty());
  notify->SetVisible(payment_.empty());

  collectibleAppearance->DisplayImmidiately();
}

void SDowngradeMenuContent::SetupPayment(const Equipment& item) {
  payment_ = PaymentFor(item);
  collectibleAppearance->SetRewards(payment_);
}

void SDowngradeMenuContent::OnDisabled() { collectibleAppearance->Clear(); }

void SDowngradeMenuContent::GeyPayment() {
  // Taking the refund out leaves payment_ empty, so a second press returns at the next line. It is
  // filled again only when the page is next enabled.
  const RewardList payment = std::exchange(payment_, {});
  if (payment.empty()) return;
  rewardDisplayer->SetRewardAlignment(Anchor::Top);
  rewardDisplayer->Present(payment);
  // The display above gets the whole list, while the resolver gets the one without equipment.
  GameInstance().collectibleRewardResolver->ResolveRewards(GetResolvedPayment(payment));
  // The item is reset before the event, so listeners read its new level and tier, and the save
  // includes the reset.
  Downgrade(*equipmentContainer->equipment);
  OnEquipmentDowngrade();
  DataController().SaveData();
}

RewardList SDowngradeMenuContent::PaymentFor(const Equipment& item) const {
  // A subtier of 0 means the item is already at its base tier, so the list is empty and OnEnabled
  // disables the button.
  return item.GetSubTier() > 0 ? GameInstance().equipmentDowngradeController->GetUpgradeTierPayment(item)
                               : RewardList{};
}

void SDowngradeMenuContent::Downgrade(Equipment& item) const {
  item.level = 1;
  item.tier = item.GetBaseTier();
  // Both checks come after the level and tier are written, so that they judge the item as it is
  // now.
  MergeEquipmentAvailableChecker().LightBadgeIfAvailable();
  GameInstance().equipmentUpgradableChecker->CheckAndInvokeRedNotification();
}

RewardList SLevelDownMenuContent::PaymentFor(const Equipment& item) const {
  return item.level > 1 ? GameInstance().equipmentDowngradeController->GetLevelupPayment(item) : RewardList{};
}

void DowngradeEquipmentMenu::SetEquipment(const std::shared_ptr<Equipment>& item) {
  for (const auto& content : downgradeMenuContents) content->equipmentContainer->SetUpEquipmentInBag(item);
}

}  // namespace quarnix
