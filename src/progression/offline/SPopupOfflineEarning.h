#pragma once

#include "progression/offline/OfflineEarning.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Button;
class Label;
class SCollectibleAppearance;
class SRewardDisplayer;
class StateMachine;

/// The panel that shows what has been earned while away, and the time until it can be claimed.
class SOfflinePopup : public SAnimAppearance, public ICountdownDisplayer, public ICountdownEndListener {
 public:
  Ref<Label> timeOff, coinEarn, expEarn, countdownText;
  /// Stands in the strip while there is nothing to collect.
  Ref<Label> emptyNotice;
  Ref<Button> quickClaimButton;
  Ref<SCollectibleAppearance> collectibleAppearance;
  /// Its first state offers the claim, and its second shows the cooldown.
  Ref<StateMachine> claimButtonStateMachine;

  void SetReward(const Reward& reward) { rewardList_ = reward.ToDisplayableRewards(); }
  void ClearReward();
  void UpdateClaimButtonState();
  void UpdateOfflineTime();

  void Display() override;
  void DisplayTime(std::string_view remainingTime) override;
  void OnCountdownEnd() override { UpdateClaimButtonState(); }
  /// Makes way for the quick panel.
  void ClaimQuickBtn();
  void OnCancelClicked();

 private:
  void OnCreated() override;
  void OnEnabled() override;

  RewardList rewardList_;
};

/// The panel that sells five hours of earnings at once, for an ad or for energy.
class SQuickClaimPopup : public SAnimAppearance {
 public:
  Ref<Label> numberEarnQuickRemain;
  Ref<SCollectibleAppearance> collectibleAppearance;
  Ref<SRewardDisplayer> rewardDisplayer;
  Template<SPopupMenu> popupEnergy;
  Ref<Button> quickClaimAds, quickClaimEnegy;
  Event<> OnQuickClaimButtonCheck;

  void SetReward(Reward reward) { rewardObject_ = std::move(reward); }
  void Display() override;
  void Hide() override;
  void ClaimQuickBtnDisplay();
  void ClaimQuickBtnDisplayEnergy();
  void OnCancelClicked() { Hide(); }

 private:
  void OnEnabled() override { CheckButtons(); }
  void CheckButtons();
  void OnAdEarned();
  void ClaimQuickEarning();

  Reward rewardObject_;
};

/// The offline earnings' popup, which holds both panels. Its reward is drawn once, as it opens.
class SPopupOfflineEarning : public SPopupMenu {
 public:
  Ref<SOfflinePopup> offlinePopup;
  Ref<SQuickClaimPopup> quickEarning;
  Ref<SRewardDisplayer> rewardDisplayer;
  Ref<Button> claimButton;

  void ClaimBtn();
  void ClaimQuickBtn();
  void OnCancelClicked() { DestroyWithAnimation(); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override { offlinePopup->Display(); }

  OfflineReward rewards_;
};

}  // namespace quarnix
