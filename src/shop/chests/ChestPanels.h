#pragma once

#include "core/BehaviourCore.h"
#include "core/RealtimeCountdown.h"
#include "data/config/CollectibleType.h"
#include "data/config/ShopTypes.h"

namespace quarnix {

class Button;
class Label;
class SRedNotifier;

/// Takes the payment for one normal chest: an ad once in a while, a key, or gems.
class SChestPanel : public BehaviourCore {
 public:
  Event<> OnAdsChestOpened, OnPurchaseComplete, OnNotEnoughResrouceToPay;

  /// Its first condition is on while the ad can be watched.
  Ref<SRedNotifier> redNotification;
  Ref<Label> countdownText, keyPriceText;
  Ref<Button> adsOpenButton, gemOpenButton, keyOpenButton;
  int gemPrice = 0, keyPrice = 1;

  void OnAdsButtonClicked();
  void OnGemButtonClicked();
  void OnKeyButtonClicked();

 protected:
  virtual void UpdateBuyButton();

 private:
  // What sets one chest apart from the other.
  virtual AdsType GetAdsType() const { return AdsType::ArmyCrate; }
  virtual CollectibleType KeyType() const { return CollectibleType::NormalChestKey; }
  virtual std::string_view trackingChestType() const;
  /// The preference that holds when an ad last opened it.
  virtual std::string_view ChestKey() const { return "NormalChest"; }
  virtual std::chrono::seconds WaitingTime() const;
  virtual Event<>& ChestTutorialEvent() const;

  int NumberOfKey() const;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { StartCountdown(); }

  void OnUserEarnReward();
  void CompletePurchase();
  /// Ends at once if the wait is over.
  void StartCountdown();
  void SetAdReady(bool isReady);
  void OnEverySecondCount(RealtimeCountdown::Span remaining);

  RealtimeCountdown countdown_;
};

/// The same for the epic chest. It also tells how far off the next certain Epic item is.
class SEpicChestPanel : public SChestPanel {
 public:
  Ref<Label> subDescription;

 private:
  AdsType GetAdsType() const override { return AdsType::EdfSupplies; }
  CollectibleType KeyType() const override { return CollectibleType::EpicChestKey; }
  std::string_view trackingChestType() const override;
  std::string_view ChestKey() const override { return "EpicChest"; }
  std::chrono::seconds WaitingTime() const override;
  Event<>& ChestTutorialEvent() const override;

  void UpdateBuyButton() override;
  void UpdateSubTitle();
};

/// Takes the gems for ten epic chests.
class SLargeDepot : public BehaviourCore {
 public:
  /// The chests that it opens at once.
  static constexpr int kChests = 10;

  Event<> OnPurchasedComplete, OnNotEnoughResourcesToPay;
  int price = 0;

  void OnGemButtonClicked();
};

}  // namespace quarnix
