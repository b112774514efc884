/*
 * Sells one chest for an ad, a key or gems, and tells its listeners through events once it is paid
 * for. The ad route stores the moment of the view under ChestKey(), and the countdown works out
 * from it when the next ad is due, so the wait carries on after a restart. The key and gem routes
 * meet in CompletePurchase. The epic panel reuses this flow by overriding the virtual getters,
 * while SLargeDepot is a separate purchase of ten chests for gems alone.
 */
#include "shop/chests/ChestPanels.h"

#include "core/GameEvent.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/save/GameData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "progression/badges/SRedNotifier.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"
#include "shop/chests/GatchaChest.h"

namespace quarnix {

using namespace std::chrono_literals;

std::string_view SChestPanel::trackingChestType() const { return TrackingDefinition::NORMAL_CHEST_TYPE; }

std::chrono::seconds SChestPanel::WaitingTime() const {
  return std::chrono::seconds(DataFactory().GetArmyCrateCooldownBySeconds());
}

Event<>& SChestPanel::ChestTutorialEvent() const { return Events().OnNormalChestTutorialClicked; }

int SChestPanel::NumberOfKey() const { return DataController().GetCollectibleByType(KeyType()).amount; }

void SChestPanel::OnCreated() {
  countdown_.OnEverySecondCount = {this, &SChestPanel::OnEverySecondCount};
  countdown_.OnCountdownEnd = {this, [this] { SetAdReady(true); }};
  // The countdown may move its own start, and the stored instant has to follow, or the next launch
  // would count from the old one.
  countdown_.OnStartMoved = {this, [this](LocalTime start) {
                               shop::StoreInstant(ChestKey(), start);
                               DataController().SaveData();
                             }};
  // The tutorial's tap takes the key route, so it too needs a key and room in the bag.
  ChestTutorialEvent().Set(this, &SChestPanel::OnKeyButtonClicked);
}

void SChestPanel::OnEnabled() {
  Events().OnUpdateCollectible.Add(this, &SChestPanel::UpdateBuyButton);
  UpdateBuyButton();
}

void SChestPanel::OnDisabled() {
  if (!Object().IsBeingDestroyed()) Events().OnUpdateCollectible.Remove(this);
}

void SChestPanel::UpdateBuyButton() {
  const int keys = NumberOfKey();
  keyOpenButton->SetVisible(keys > 0);
  gemOpenButton->SetVisible(keys <= 0);
  keyPriceText->SetText(fmt::format("{}/1", keys));
}

void SChestPanel::OnAdsButtonClicked() {
  // Room is checked before the ad, so that nobody watches one for a chest that cannot be taken.
  if (shop::HasRoomInBag(1)) shop::WatchAd({this, &SChestPanel::OnUserEarnReward});
}

void SChestPanel::OnUserEarnReward() {
  // Stored first, because StartCountdown at the end reads this instant back to measure the wait.
  shop::StoreInstant(ChestKey(), Now());
  GetAdsController().OnWatchAdsCompleted(GetAdsType());
  shop::ReportQuest(DailyQuestType::WatchVideoAds);
  shop::Tracker().TrackAdsReward(TrackingDefinition::OPEN_CHEST_SOURCE);
  shop::Tracker().TrackOpenChest(trackingChestType(), TrackingDefinition::WATCH_VIDEO);
  shop::Tracker().UpdateAdsUserProperty();
  OnAdsChestOpened();
  StartCountdown();
}

void SChestPanel::OnGemButtonClicked() {
  if (!shop::HasRoomInBag(1)) return;
  if (!shop::TryPay(CollectibleType::Gem, gemPrice)) return OnNotEnoughResrouceToPay();
  // Open until the method returns, so it also spans what the listeners of OnPurchaseComplete save.
  const SaveBatch batch;
  shop::Tracker().TrackDiamondSpend(TrackingDefinition::OPEN_CHEST_SOURCE, gemPrice);
  shop::Tracker().TrackOpenChest(trackingChestType(), TrackingDefinition::GEM);
  shop::ReportAchievement(AchievementType::SpendGem, gemPrice);
  CompletePurchase();
}

void SChestPanel::OnKeyButtonClicked() {
  if (!shop::HasRoomInBag(1) || !shop::TryPay(KeyType(), keyPrice)) return;
  const SaveBatch batch;
  shop::Tracker().TrackOpenChest(trackingChestType(), TrackingDefinition::FREE);
  CompletePurchase();
}

void SChestPanel::CompletePurchase() {
  shop::ReportQuest(DailyQuestType::BuyItem);
  UpdateBuyButton();
  OnPurchaseComplete();
}

void SChestPanel::StartCountdown() {
  countdown_.StartWait(shop::StoredInstant(ChestKey()), WaitingTime());
  // A wait that is already over ends inside StartWait and has set the ad ready through
  // OnCountdownEnd, so only a running one may hide the button.
  if (countdown_.IsCounting()) SetAdReady(false);
}

void SChestPanel::SetAdReady(bool isReady) {
  adsOpenButton->SetVisible(isReady);
  countdownText->SetVisible(!isReady);
  shop::SetRedNotificationAndInvoke(redNotification->conditions.front(), isReady);
}

void SChestPanel::OnEverySecondCount(RealtimeCountdown::Span remaining) {
  // Whole seconds, rounded down: 45296.8 s shows 12:34:56. Under an hour the hours are left out,
  // so 754 s shows 12:34.
  const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(remaining));
  const std::string hours = time.hours() > 0h ? fmt::format("{}:", time.hours().count()) : "";
  countdownText->SetText(
      fmt::format("Free Timer: {}{}:{}", hours, time.minutes().count(), time.seconds().count()));
}

std::string_view SEpicChestPanel::trackingChestType() const { return TrackingDefinition::EPIC_CHEST_TYPE; }

std::chrono::seconds SEpicChestPanel::WaitingTime() const {
  return std::chrono::seconds(DataFactory().GetEdpSupplyCooldownBySeconds());
}

Event<>& SEpicChestPanel::ChestTutorialEvent() const { return Events().OnEpicChestTutorialClicked; }

void SEpicChestPanel::UpdateBuyButton() {
  SChestPanel::UpdateBuyButton();
  UpdateSubTitle();
}

void SEpicChestPanel::UpdateSubTitle() {
  // Counts the draws since the last Epic item and stays below kPityDraws, so the text runs from
  // kPityDraws down to 1, where the next draw is certain.
  const int drawn = DataController().GetGameData().gatchaChestData.epicChestOpenNumber;
  subDescription->SetText(fmt::format("Get <COLOR=#CF23E5> Execellent </color> equipment in {} opens",
                                      GatchaChest::kPityDraws - drawn));
}

void SLargeDepot::OnGemButtonClicked() {
  if (!shop::HasRoomInBag(kChests)) return;
  if (!shop::TryPay(CollectibleType::Gem, price)) return OnNotEnoughResourcesToPay();
  const SaveBatch batch;
  shop::Tracker().TrackOpenChest(TrackingDefinition::X10_EPIC_CHEST_TYPE, TrackingDefinition::GEM);
  shop::Tracker().TrackDiamondSpend(TrackingDefinition::OPEN_CHEST_SOURCE, price);
  OnPurchasedComplete();
}

}  // namespace quarnix
