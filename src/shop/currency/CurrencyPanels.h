#pragma once

#include "core/RealtimeCountdown.h"
#include "data/config/ShopTypes.h"
#include "data/reward/Collectible.h"
#include "ui/Interaction.h"

namespace quarnix {

class Button;
class Image;
class Label;
class StateMachine;
class Widget;

/// A pack of coins for gems. It grows with the player's chapter.
class SCoinPanel : public BehaviourCore {
 public:
  Event<const Collectible&> OnPurchaseComplete;
  Event<> OnNotEnoughResourcesToPay;

  CoinPackType coinPackType{};
  Ref<Label> coinText;
  /// The free pack has none.
  Ref<Label> priceText;
  /// The pack's number in the analytics.
  int trackingPackage = 0;

  void OnBuyButtonClicked();

 protected:
  void OnFirstFrame() override;
  void GrantPack() { OnPurchaseComplete(coinPack_); }

 private:
  Collectible coinPack_;
  int price_ = 0;
};

/// The free pack of coins: once a day as a gift, then a few times for an ad.
class SSmallCoinPanel : public SCoinPanel {
 public:
  /// Its states offer the gift, an ad, and nothing more today.
  Ref<StateMachine> buttonStateMachine;
  Ref<Button> adsButton;
  Ref<Label> adsButtonText;

  void GetFreeGem();
  void OnAdsButtonClicked();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  void OnAdsEnded();
  /// Ends at once if the wait is over.
  void StartCountdown();
  void OnCountdownEnd();
  void UpdateText();
  int ClaimsLeft() const;

  RealtimeCountdown realtimeCountdown_;
  std::chrono::seconds freeCoinWaitingTime_{};
  int numberOfFreeCoinInDay_ = 0;
};

/// The free gems: once a day as a gift, then a few times for an ad.
class SDailyShopGem : public SInteractable {
 public:
  Callback<> OnGemDailyShopClicked;
  Ref<Label> countdownText;
  Ref<Image> adsIcon;
  /// Greyed during a wait.
  Ref<Widget> claimTag;

  void WatchAdsAndGetGem();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  static int LastDay();
  /// Today's claims, the gift included.
  static int BuyTime();
  static bool IsCountToNextDay();
  /// Begins the day's claims on another day of the year, an earlier one too.
  static void StartDayIfNew();
  /// Today's, the gift included.
  int ClaimsLeft() const;

  void OnAdsComplete();
  void GetGemsAndStartCountdown();
  /// Towards the next ad.
  void StartCountdown();
  void CountDownToTheNextDay();
  /// Ends at once if the wait is over.
  void WaitAfterLastClaim(RealtimeCountdown::Span wait);
  void SetReady(bool isReady);
  void OnCountdownEnd();

  RealtimeCountdown realtimeCountdown_;
  std::chrono::seconds freeGemWaitingTime_{};
  int numberOfAdsInDay_ = 0;
};

}  // namespace quarnix
