#pragma once

#include <memory>
#include <vector>

#include "core/StateMachine.h"
#include "data/reward/Equipment.h"
#include "ui/SGameUI.h"

namespace quarnix {

class Button;
class SCollectibleAppearance;
class SEquipment;
class SRewardDisplayer;
class Widget;

/// The page of the downgrade menu that takes an item back to the first tier of its rarity, and to level 1.
class SDowngradeMenuContent : public BehaviourCore {
 public:
  Ref<SEquipment> equipmentContainer;
  /// The preview of the refund.
  Ref<SCollectibleAppearance> collectibleAppearance;
  Ref<SRewardDisplayer> rewardDisplayer;
  /// Shown while there is nothing to give back.
  Ref<Widget> notify;
  Ref<Button> getPaymentButton;
  Event<> OnEquipmentDowngrade;

  /// Resets the item and pays the refund that is on show, once.
  void GeyPayment();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void SetupPayment(const Equipment& item);
  /// Empty when the item has nothing to give back.
  virtual RewardList PaymentFor(const Equipment& item) const;
  virtual void Downgrade(Equipment& item) const;

  RewardList payment_;
};

/// The page that takes an item back to level 1 alone.
class SLevelDownMenuContent : public SDowngradeMenuContent {
  RewardList PaymentFor(const Equipment& item) const override;
  void Downgrade(Equipment& item) const override { item.level = 1; }
};

/// The two ways to reset an item, each under a tab.
class DowngradeEquipmentMenu : public SAnimAppearance {
 public:
  /// The pages, and the look of either tab.
  Ref<StateMachine> menuStateMachine, levelDownStateMachine, downgradeStateMachine;
  std::vector<Ref<SDowngradeMenuContent>> downgradeMenuContents;

  void SetEquipment(const std::shared_ptr<Equipment>& item);

  void ChaneMenuState(int index) { menuStateMachine->ChangeState(index); }
  void ChaneLeveldownButtonState(int index) { levelDownStateMachine->ChangeState(index); }
  void ChaneDowngradeButtonState(int index) { downgradeStateMachine->ChangeState(index); }
};

}  // namespace quarnix
