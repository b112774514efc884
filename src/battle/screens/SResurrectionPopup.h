#pragma once

#include "core/MessageManager.h"
#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Button;
class Label;

/// Offers another life for seven seconds. The first revive ever is free; after that the n-th of a run costs n
/// cards or n ads.
class SResurrectionPopup : public SPopupMenu, public IMessageHandle {
 public:
  static constexpr int kCountdownSeconds = 7;

  Ref<Label> countdownText, cardButtonText, adsButtonText;
  /// Holds the card and ad buttons.
  Ref<SceneObject> buttonMenu;
  Ref<Button> resurrectionButton, freeReviveButton;
  /// With the share of the countdown that is left.
  Callback<float> OnCountdownProgress;

  /// Whether the free revive has been used.
  static bool ReviveFirstTime();

  void FreeRevive();
  void ReviveByCard();
  void ReviveByAds();
  /// Gives the run up.
  void Exit();
  void Handle(const Message& message) override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  void OnOpenAnimationEnd() override;

  /// The countdown's end, which lets a tap aimed at a frame that showed the offer open finish first. An ad
  /// that such a tap starts keeps the offer open.
  void RunOut();
  Routine RunOutRoutine();
  void UpdateTextValue(float secondsLeft);
  void UpdateAdsButtonText();
  void OnRewardAdsEnd();
  void Revive(float shareOfHealth);
  void CancelCountdown();
  /// False when the offer has been answered already.
  bool Answer();

  TweenHandle countdowntTween_;
  /// The ad that comes next, from 1.
  int numberOfWatchedAds_ = 1;
  int dieTime_ = 0;
  bool isAnswered_ = false, isCountdownCancelled_ = false;
};

}  // namespace quarnix
