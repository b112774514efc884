#pragma once

#include <array>
#include <vector>

#include "core/BehaviourCore.h"
#include "engine/math/Math.h"
#include "ui/Interaction.h"

namespace quarnix {

class Equipment;
class EquipmentBlueprint;
class Image;
class Label;
class SCollectibleItem;
class SEquipmentItem;
class StateMachine;
class Widget;
struct DailyBlueprintData;
struct DailyEquipmentData;

/// One slot of the daily shop. It can be bought once a day.
class SDailyShopPanel : public SInteractable {
 public:
  /// A re-roll draws one of two values. For a fixed one, give it twice.
  using Choice = std::array<int, 2>;

  Event<> OnNotEnoughResourceToPay;
  Ref<Label> priceText;
  Ref<Image> background;
  Color notAvailableColor;
  Ref<Widget> soldMark;
  /// Its place among the saved offers of its kind.
  int id = 0;
  Choice prices{};

  /// Whether it has been bought today.
  bool BuyInDay() const;
  void SetBuyInDay(bool isBought);
  virtual bool CanPurchase() const = 0;
  /// Draws the terms of an offer that has been re-rolled.
  void UpdateDisplay();
  void OnBuyButtonClicked();

 protected:
  void OnCreated() override;
  void ShowPrice(int price);

 private:
  void OnFirstFrame() override;
  void UpdateBackgroundColor();

  virtual std::string BuyInDayKey() const = 0;
  virtual void ChooseTerms(std::size_t choice) = 0;
  virtual void ShowOffer() = 0;
  /// Whether what it sells can be taken, which is asked before it is paid for. Tells the player when not.
  virtual bool CanDeliver() const { return true; }
  /// Only called when it can be paid.
  virtual void Purchase() = 0;
};

/// An item for gems.
class SDailyShopEquipment : public SDailyShopPanel {
 public:
  Event<const Equipment&> OnEquipmentPurchased;
  /// For the looks that go with the item.
  Event<const Equipment&> onOfferShown;
  Ref<SEquipmentItem> equipmentItem;
  /// The tier that it offers.
  int equipmentIter = 1;

  bool CanPurchase() const override;

 private:
  std::string BuyInDayKey() const override;
  void ChooseTerms(std::size_t choice) override;
  bool CanDeliver() const override;
  void ShowOffer() override { SetEquipmentToDisplay(); }
  void Purchase() override;
  void SetEquipmentToDisplay();
  DailyEquipmentData& Offer() const;
};

/// Blueprints for coins.
class SDailyShopBlueprint : public SDailyShopPanel {
 public:
  Event<const EquipmentBlueprint&> OnBlueprintPurchased;
  /// For the looks that go with the blueprints.
  Event<const EquipmentBlueprint&> onOfferShown;
  Ref<SCollectibleItem> itemIcon;
  /// In pairs with the prices.
  Choice amounts{};

  bool CanPurchase() const override;

 private:
  std::string BuyInDayKey() const override;
  void ChooseTerms(std::size_t choice) override;
  void ShowOffer() override { SetBlueprintToDisplay(); }
  void Purchase() override;
  void SetBlueprintToDisplay();
  DailyBlueprintData& Offer() const;
};

/// Opens the slots again on each new day, and re-rolls their offers.
class SDailyShopController : public BehaviourCore {
 public:
  static constexpr int kRefreshesPerDay = 3;

  /// It has one state for each of the day's re-rolls.
  Ref<StateMachine> refreshButtonMachine;
  std::vector<Ref<SDailyShopPanel>> panels;

  void RefreshByAds();
  void Refresh(int gemPrice);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  static int LastDay();
  /// The re-rolls made today.
  static int RefreshState();
  void CheckRefreshAvailable();
  void OnAdsEnd();
  static void RefreshEquipment();
  static void RefreshBlueprint();
};

}  // namespace quarnix
