/*
 * Sells equipment for gems and blueprints for coins, each panel once a day, and lets the player
 * change the offers a few times a day for an ad or gems. A refresh rerolls the kinds in the shared
 * shop data, and then each unsold panel picks new terms and shows them. The base panel runs the
 * purchase in a fixed order and leaves the offer, the currency and the delivery to its subclasses.
 * OnUpdateCollectible ties the parts together: it makes the panels recolour and the controller
 * decide again whether to show the refresh button.
 */
#include "shop/daily_shop/DailyShop.h"

#include "core/BehaviourUtility.h"
#include "core/GameEvent.h"
#include "core/StateMachine.h"
#include "data/SDataController.h"
#include "data/SaveBatch.h"
#include "data/SavedPreferences.h"
#include "data/config/Lookup.h"
#include "data/save/ShopData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"
#include "ui/Toast.h"
#include "ui/reward/RewardTiles.h"

namespace quarnix {
namespace {

constexpr std::string_view DAILY_SHOP_LAST_DAY = "DailyShopLastDay";
constexpr std::string_view DAILY_SHOP_CURRENT_STATE_REFRESH = "DailyShopCurrentRefresh";

/// Gives each offer a kind of its own that none of them had before.
void Reroll(auto& offers, const auto& allKinds, auto kindOf) {
  std::vector candidates(allKinds.begin(), allKinds.end());
  // With kinds A to F and offers of A and B, only C to F stay in the draw. The results differ from
  // each other as long as there are at least as many candidates as offers.
  for (auto& offer : offers) std::erase(candidates, kindOf(offer));
  // When the offers already cover every kind, they stay as they are.
  if (candidates.empty()) return;
  BehaviourUtility::Shuffle(candidates);
  for (std::size_t i = 0; i < offers.size(); ++i) kindOf(offers[i]) = EntryAt(candidates, i);
}

}  // namespace

void SDailyShopPanel::OnCreated() {
  SInteractable::OnCreated();
  Events().OnUpdateCollectible.Add(this, &SDailyShopPanel::UpdateBackgroundColor);
}

void SDailyShopPanel::OnFirstFrame() {
  ShowOffer();
  UpdateBackgroundColor();
}

bool SDailyShopPanel::BuyInDay() const { return SavedPreferences::GetFlag(BuyInDayKey()); }

void SDailyShopPanel::SetBuyInDay(bool isBought) {
  SavedPreferences::SetFlag(BuyInDayKey(), isBought);
  UpdateBackgroundColor();
}

void SDailyShopPanel::UpdateBackgroundColor() {
  const bool isBought = BuyInDay();
  background->SetColor(isBought ? notAvailableColor : kWhite);
  soldMark->SetVisible(isBought);
  playAnimationOnInteract = !isBought;
}

void SDailyShopPanel::ShowPrice(int price) { priceText->SetText(fmt::format("x{}", price)); }

void SDailyShopPanel::UpdateDisplay() {
  if (BuyInDay()) return;
  // Range leaves out its upper end, so 4 prices give a choice from 0 to 3; the list must not be
  // empty.
  ChooseTerms(std::size_t(RulesRandom().Range(0, int(prices.size()))));
  ShowOffer();
}

void SDailyShopPanel::OnBuyButtonClicked() {
  // A full bag stops the purchase without the event for missing money.
  if (BuyInDay() || !CanDeliver()) return;
  if (!CanPurchase()) return OnNotEnoughResourceToPay();
  const SaveBatch batch;
  // Set before Purchase, whose OnUpdateCollectible makes the controller read this flag to see what
  // is still for sale.
  SetBuyInDay(true);
  Purchase();
}

DailyEquipmentData& SDailyShopEquipment::Offer() const { return shop::Data().GetDailyEquipmentData(id); }

// The id is part of the key and also selects the offer, so two equipment panels must not share
// one.
std::string SDailyShopEquipment::BuyInDayKey() const { return fmt::format("DailyEquipmentBuyInDay{}", id); }

bool SDailyShopEquipment::CanPurchase() const { return DataController().Gem() >= Offer().price; }

void SDailyShopEquipment::ChooseTerms(std::size_t choice) {
  Offer().equipment->tier = equipmentIter;
  Offer().price = prices[choice];
}

bool SDailyShopEquipment::CanDeliver() const { return shop::HasRoomInBag(1); }

void SDailyShopEquipment::SetEquipmentToDisplay() {
  equipmentItem->SetDisplay(Offer().equipment);
  onOfferShown(*Offer().equipment);
  ShowPrice(Offer().price);
}

void SDailyShopEquipment::Purchase() {
  // Bound to the live offer, not a copy. The balance cannot go below 0 here, because CanPurchase
  // compared it with this same price.
  const auto& [equipment, price] = Offer();
  DataController().SetGem(DataController().Gem() - price);
  shop::Tracker().TrackDiamondSpend(TrackingDefinition::BUY_EQUIPMENT_SOURCE, price);
  shop::Tracker().TrackDailyShop(TrackingDefinition::EQUIPMENT);
  OnEquipmentPurchased(*equipment);
  Events().OnUpdateCollectible();
}

DailyBlueprintData& SDailyShopBlueprint::Offer() const { return shop::Data().GetDailyBlueprintData(id); }

std::string SDailyShopBlueprint::BuyInDayKey() const { return fmt::format("DailyBlueprintBuyInDay{}", id); }

bool SDailyShopBlueprint::CanPurchase() const { return DataController().Coin() >= Offer().price; }

void SDailyShopBlueprint::ChooseTerms(std::size_t choice) {
  // One choice picks both, so amounts needs at least as many entries as prices: choice 2 pairs
  // amounts[2] with prices[2].
  Offer().blueprint->amount = amounts[choice];
  Offer().price = prices[choice];
}

void SDailyShopBlueprint::SetBlueprintToDisplay() {
  itemIcon->SetRewardToDisplay(*Offer().blueprint, Offer().blueprint->amount);
  onOfferShown(*Offer().blueprint);
  ShowPrice(Offer().price);
}

void SDailyShopBlueprint::Purchase() {
  const auto& [blueprint, price] = Offer();
  DataController().SetCoin(DataController().Coin() - price);
  Events().OnUpdateCollectible();
  shop::Tracker().TrackDailyShop(TrackingDefinition::PIECE);
  shop::Tracker().TrackGoldSpend(TrackingDefinition::BUY_PIECE_SOURCE, price);
  OnBlueprintPurchased(*blueprint);
}

void SDailyShopController::OnCreated() {
  Events().OnUpdateCollectible.Add(this, &SDailyShopController::CheckRefreshAvailable);
}

void SDailyShopController::OnFirstFrame() {
  if (const int today = shop::Today(); today != LastDay()) {
    SavedPreferences::SetInt(DAILY_SHOP_LAST_DAY, today);
    SavedPreferences::SetInt(DAILY_SHOP_CURRENT_STATE_REFRESH, 0);
    for (const auto& panel : panels) panel->SetBuyInDay(false);
  }
  // The number of refreshes made today doubles as the button's state, so a restart shows the same
  // step again.
  refreshButtonMachine->ChangeState(RefreshState());
  CheckRefreshAvailable();
}

int SDailyShopController::LastDay() { return SavedPreferences::GetInt(DAILY_SHOP_LAST_DAY, -1); }

int SDailyShopController::RefreshState() {
  return SavedPreferences::GetInt(DAILY_SHOP_CURRENT_STATE_REFRESH);
}

void SDailyShopController::CheckRefreshAvailable() {
  const bool canBuyAny = std::ranges::any_of(
      panels, [](const auto& panel) { return !panel->BuyInDay() && panel->CanPurchase(); });
  refreshButtonMachine->Object().SetActive(canBuyAny && RefreshState() < kRefreshesPerDay);
}

void SDailyShopController::RefreshByAds() { shop::WatchAd({this, &SDailyShopController::OnAdsEnd}); }

void SDailyShopController::OnAdsEnd() {
  shop::ReportAd(AdsType::RefreshDailyShop, TrackingDefinition::REFRESH_SHOP_SOURCE);
  Refresh(0);
}

void SDailyShopController::Refresh(int gemPrice) {
  if (!shop::TryPay(CollectibleType::Gem, gemPrice)) return ShowShortfall(CollectibleType::Gem);
  RefreshEquipment();
  RefreshBlueprint();
  if (gemPrice > 0) shop::Tracker().TrackDiamondSpend(TrackingDefinition::REFRESH_SHOP_SOURCE, gemPrice);
  // After both rerolls, because each panel shows the new kind together with its new terms.
  for (const auto& panel : panels) panel->UpdateDisplay();

  // Counted before OnUpdateCollectible is raised, because CheckRefreshAvailable reads it there and
  // hides the button after the last refresh. Next moves the machine on in step with the count.
  SavedPreferences::SetInt(DAILY_SHOP_CURRENT_STATE_REFRESH, RefreshState() + 1);
  refreshButtonMachine->Next();
  Events().OnUpdateCollectible();
  DataController().SaveData();
}

void SDailyShopController::RefreshEquipment() {
  auto& offers = shop::Data().dailyEquipmentDatas;
  Reroll(offers, kEquipmentTypes,
         [](DailyEquipmentData& offer) -> EquipmentType& { return offer.equipment->type; });
  // Reroll changes only the type, so the category has to be derived again to match it.
  for (DailyEquipmentData& offer : offers) offer.equipment->category = CategoryOf(offer.equipment->type);
}

void SDailyShopController::RefreshBlueprint() {
  Reroll(shop::Data().dailyBlueprintDatas, kEquipmentCategories,
         [](DailyBlueprintData& offer) -> EquipmentCategory& { return offer.blueprint->category; });
}

}  // namespace quarnix
