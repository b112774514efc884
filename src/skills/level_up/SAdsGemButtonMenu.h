#pragma once

#include <string>

#include "core/BehaviourCore.h"
#include "data/config/ShopTypes.h"

namespace quarnix {

class Button;
class Label;

/// Takes gems, an ad or nothing for something, and tells whoever hands it out.
class SAdsGemButtonMenu : public BehaviourCore {
 public:
  void ClickAdsButton();
  void ClickGemButton();
  void ClickFreeButton();
  /// After the delay, and never if that is 0.
  void DisplayNothankButton();
  /// From now on it takes no payment, not even an ad that is being watched.
  void Close();

  virtual int GemPrice() const { return gemPrice; }

  Ref<Button> adsButton, gemButton, freeButton, nothankButton;
  Ref<Label> gemText, adsButtonText, gemButtonText;
  AdsType adsType{};
  int gemPrice = 0;
  std::string buttonText;
  bool delayInRealTime = true;
  float nothankDelayAppearance = 0;

  /// It has been paid for, in any way.
  Event<> OnButtonClicked;
  /// Follows that, when the payment was an ad.
  Event<> OnAdsEnd;

 protected:
  void OnEnabled() override;
  virtual void UpdatePrice();
  virtual void OnPaid() { OnButtonClicked(); }
  virtual void OnAdsEnded();

 private:
  bool closed_ = false;
};

/// The price of a new offer. The first of a run is free, and each one after it costs one step more in gems or
/// in ads.
class SRefreshAdsGemButtonMenu : public SAdsGemButtonMenu {
 public:
  int GemPrice() const override;

  /// Ads watched, and ads needed.
  Ref<Label> adsText;

 private:
  void UpdatePrice() override;
  void OnPaid() override;
  void OnAdsEnded() override;
};

}  // namespace quarnix
