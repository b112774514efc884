/*
 * Sells coin packs for gems, and gives out free coins and gems each day: a gift first, then claims
 * paid for with ads. After an ad the moment of the claim is stored, and the countdown works out
 * from it what is left of the wait, so the wait survives a restart. SSmallCoinPanel keeps its
 * count in the shop data and SDailyShopGem in SavedPreferences, and each resets it when the stored
 * day differs from today. The panels do not credit the goods themselves but raise an event or call
 * a callback.
 */
#include "shop/currency/CurrencyPanels.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "core/StateMachine.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/SaveBatch.h"
#include "data/SavedPreferences.h"
#include "data/save/ShopData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "shop/ShopSteps.h"
#include "ui/ShortAmount.h"

namespace quarnix {
namespace {

using Span = RealtimeCountdown::Span;

constexpr std::string_view LAST_DAY = "LastTime";
constexpr std::string_view BUY_TIME = "BuyTime";
constexpr std::string_view START_TIME_KEY = "StartTimeKey";
constexpr std::string_view REMAINING_TO_NEXT_DAY = "RemainingToNextDay";
constexpr std::string_view COUNT_TO_NEXT_DAY = "CountToNextDay";

// Passed to ChangeState as plain numbers, so the order must match the states of
// buttonStateMachine.
enum FreeCoinState { kGift, kForAds, kUsedUp };

/// "04:59", "13:04:59" or "01.13:04:59".
std::string FormatWait(Span remaining) {
  // Days come off first, because hh_mm_ss does not split them out: 133499 s is one day and 47099
  // s, shown as 01.13:04:59.
  const auto days = std::chrono::floor<std::chrono::days>(remaining);
  if (days.count() == 0) return Utils::FormatTimeTotalHour(remaining);
  const std::chrono::hh_mm_ss rest(std::chrono::floor<std::chrono::seconds>(remaining - days));
  return fmt::format("{:02}.{:02}:{:02}:{:02}", days.count(), rest.hours().count(), rest.minutes().count(),
                     rest.seconds().count());
}

void ShowTicks(RealtimeCountdown& countdown, const Ref<Label>& label) {
  countdown.OnEverySecondCount = {label, [label](Span remaining) { label->SetText(FormatWait(remaining)); }};
}

LocalTime NextMidnight(LocalTime time) {
  // Strictly later than the input: 10:30 gives the coming 00:00, and exactly 00:00 gives the one a
  // day later.
  return std::chrono::floor<std::chrono::days>(time) + std::chrono::days(1);
}

std::string FreeClaims(int left) { return fmt::format("({}) Free", left); }

SmallCoinPanelData& FreeCoins() { return shop::Data().smallCoinPanelData; }

}  // namespace

void SCoinPanel::OnFirstFrame() {
  coinPack_ = DataFactory().GetCoinPack(coinPackType, GameInstance().LastestAvailableChapter());
  price_ = DataFactory().GetCoinPackPrice(coinPackType);
  coinText->SetText(ShortAmount(coinPack_.amount));
  if (priceText) priceText->SetText(fmt::format("x{}", price_));
}

void SCoinPanel::OnBuyButtonClicked() {
  if (!shop::TryPay(CollectibleType::Gem, price_)) return OnNotEnoughResourcesToPay();
  shop::Tracker().TrackDiamondSpend(TrackingDefinition::GET_COIN_SOURCE, price_);
  shop::Tracker().TrackCoinReceive(TrackingDefinition::COINT_SHOP_SOURCE, coinPack_.amount);
  shop::Tracker().TrackBuyCoin(trackingPackage);
  GrantPack();
  Events().OnUpdateATypeOfCollectible(CollectibleType::Gem);
  DataController().SaveData();
}

void SSmallCoinPanel::OnCreated() {
  numberOfFreeCoinInDay_ = DataFactory().GetNumberOfFreeCoinsInDay();
  freeCoinWaitingTime_ = std::chrono::seconds(DataFactory().GetFreeCoinCooldownBySeconds());
  ShowTicks(realtimeCountdown_, adsButtonText);
  realtimeCountdown_.OnCountdownEnd = {this, &SSmallCoinPanel::OnCountdownEnd};
  realtimeCountdown_.OnStartMoved = {this, [](LocalTime start) {
                                       FreeCoins().SetStartTime(start);
                                       DataController().SaveData();
                                     }};
}

void SSmallCoinPanel::OnFirstFrame() {
  SmallCoinPanelData& data = FreeCoins();
  // The exchange stores today and returns the day stored before, so a change of day in either
  // direction renews the claims.
  if (const int today = shop::Today(); std::exchange(data.lastDay, today) != today) {
    data.numberOfWatchedAds = 0;
    shop::SetRedNotificationAndInvoke(ConditionType::CoinShop, true);
  }
  // Used up is tested first, since a spent count is above 0 as well. With 3 claims a day, a count
  // of 0 offers the gift, 1 and 2 an ad, and 3 nothing.
  if (ClaimsLeft() <= 0) {
    buttonStateMachine->ChangeState(kUsedUp);
  } else if (data.numberOfWatchedAds > 0) {
    buttonStateMachine->ChangeState(kForAds);
    StartCountdown();
  } else {
    buttonStateMachine->ChangeState(kGift);
  }
  SCoinPanel::OnFirstFrame();
}

int SSmallCoinPanel::ClaimsLeft() const { return numberOfFreeCoinInDay_ - FreeCoins().numberOfWatchedAds; }

// The gift counts as one of the day's claims but starts no wait, so the first ad can follow at
// once.
void SSmallCoinPanel::GetFreeGem() {
  CountOn(FreeCoins().numberOfWatchedAds);
  GrantPack();
  buttonStateMachine->ChangeState(kForAds);
  UpdateText();
  DataController().SaveData();
}

void SSmallCoinPanel::OnAdsButtonClicked() {
  if (ClaimsLeft() > 0) shop::WatchAd({this, &SSmallCoinPanel::OnAdsEnded});
}

void SSmallCoinPanel::OnAdsEnded() {
  shop::ReportAd(AdsType::CoinShop, TrackingDefinition::GET_COIN_SOURCE);
  GrantPack();
  CountOn(FreeCoins().numberOfWatchedAds);
  // Comes before StartCountdown, which turns the mark on again if the wait ends at once.
  shop::SetRedNotificationAndInvoke(ConditionType::CoinShop, false);
  if (ClaimsLeft() > 0) {
    FreeCoins().SetStartTime(Now());
    StartCountdown();
  } else {
    buttonStateMachine->ChangeState(kUsedUp);
  }
}

void SSmallCoinPanel::StartCountdown() {
  // Locked before the wait starts: a wait that is already over calls OnCountdownEnd inside
  // StartWait, and locking afterwards would undo its unlock.
  adsButton->SetInteractable(false);
  realtimeCountdown_.StartWait(FreeCoins().StartTime(), freeCoinWaitingTime_);
}

void SSmallCoinPanel::OnCountdownEnd() {
  adsButton->SetInteractable(true);
  UpdateText();
  shop::SetRedNotificationAndInvoke(ConditionType::CoinShop, true);
}

void SSmallCoinPanel::UpdateText() { adsButtonText->SetText(FreeClaims(ClaimsLeft())); }

void SDailyShopGem::OnCreated() {
  SInteractable::OnCreated();
  numberOfAdsInDay_ = DataFactory().NumberOfDailyGemInDay();
  freeGemWaitingTime_ = std::chrono::seconds(DataFactory().GetDailyGemCooldownBySeconds());
  ShowTicks(realtimeCountdown_, countdownText);
  realtimeCountdown_.OnCountdownEnd = {this, &SDailyShopGem::OnCountdownEnd};
  realtimeCountdown_.OnStartMoved = {this, [](LocalTime start) {
                                       shop::StoreInstant(START_TIME_KEY, start);
                                       DataController().SaveData();
                                     }};
}

void SDailyShopGem::OnFirstFrame() {
  StartDayIfNew();
  // The flag can outlive its day. The midnight after the last claim has then passed, so that
  // countdown ends at once and opens the gift.
  if (IsCountToNextDay()) {
    CountDownToTheNextDay();
  } else {
    StartCountdown();
  }
}

void SDailyShopGem::StartDayIfNew() {
  const int today = shop::Today();
  if (today == LastDay()) return;
  SavedPreferences::SetInt(BUY_TIME, 0);
  SavedPreferences::SetInt(LAST_DAY, today);
  // The wait for the next day is over on any other day, an earlier one too.
  SavedPreferences::SetFloat(REMAINING_TO_NEXT_DAY, 0);
}

// The default of -1 matches no real day, so the first launch begins a day.
int SDailyShopGem::LastDay() { return SavedPreferences::GetInt(LAST_DAY, -1); }

int SDailyShopGem::BuyTime() { return SavedPreferences::GetInt(BUY_TIME); }

bool SDailyShopGem::IsCountToNextDay() { return SavedPreferences::GetFlag(COUNT_TO_NEXT_DAY); }

void SDailyShopGem::WatchAdsAndGetGem() {
  if (ClaimsLeft() <= 0) return;
  // The first claim of the day falls through as the gift, which stores no instant and starts no
  // wait.
  if (BuyTime() > 0) return shop::WatchAd({this, &SDailyShopGem::OnAdsComplete});
  SavedPreferences::SetInt(BUY_TIME, 1);
  OnGemDailyShopClicked();
  adsIcon->SetVisible(true);
}

void SDailyShopGem::OnAdsComplete() {
  shop::ReportAd(AdsType::GemDailyShop, TrackingDefinition::GET_GEM_SOURCE);
  GetGemsAndStartCountdown();
}

void SDailyShopGem::GetGemsAndStartCountdown() {
  // The gems and the wait after them reach the file together, so that no launch offers them again early.
  const SaveBatch batch;
  // Read once, so the stored claim and the midnight reckoned from it belong to the same day.
  const LocalTime now = Now();
  SavedPreferences::SetInt(BUY_TIME, BuyTime() + 1);
  shop::StoreInstant(START_TIME_KEY, now);
  OnGemDailyShopClicked();

  // The gift is in the count. With 3 ads a day the ads take it from 1 to 2, 3 and 4; after 2 and 3
  // the short wait runs, after 4 the one to midnight.
  if (BuyTime() <= numberOfAdsInDay_) return StartCountdown();
  // Kept for older versions, which wait for the length from the claim.
  SavedPreferences::SetFloat(REMAINING_TO_NEXT_DAY, float(Span(NextMidnight(now) - now).count()));
  CountDownToTheNextDay();
}

void SDailyShopGem::StartCountdown() {
  // Cleared so that the next launch resumes this wait and not the one to midnight.
  SavedPreferences::SetFlag(COUNT_TO_NEXT_DAY, false);
  WaitAfterLastClaim(freeGemWaitingTime_);
}

void SDailyShopGem::CountDownToTheNextDay() {
  SavedPreferences::SetFlag(COUNT_TO_NEXT_DAY, true);
  // A moment, not a length: a clock set back on the claim's day waits the longer, and one set back to an
  // earlier day has begun another. The stored length to midnight is not needed for it, and an older version
  // that moved the claim's instant with a clock set back left one that ends too early.
  const LocalTime claimed = shop::StoredInstant(START_TIME_KEY);
  const LocalTime midnight = NextMidnight(claimed);
  // A claim on the 5th at 21:15 waits from 00:00 on the 5th to 00:00 on the 6th. Starting at the
  // day's beginning keeps a clock set back within that day inside the span.
  realtimeCountdown_.StartDeadline(midnight - std::chrono::days(1), midnight);
  if (realtimeCountdown_.IsCounting()) SetReady(false);
}

void SDailyShopGem::WaitAfterLastClaim(Span wait) {
  realtimeCountdown_.StartWait(shop::StoredInstant(START_TIME_KEY), wait);
  if (realtimeCountdown_.IsCounting()) SetReady(false);
}

void SDailyShopGem::SetReady(bool isReady) {
  interactable = playAnimationOnInteract = isReady;
  claimTag->SetGreyed(!isReady);
  shop::SetRedNotificationAndInvoke(ConditionType::DailyShopGem, isReady);
}

int SDailyShopGem::ClaimsLeft() const { return numberOfAdsInDay_ + 1 - BuyTime(); }

void SDailyShopGem::OnCountdownEnd() {
  // The wait for midnight ends with the day, while the panel is open too.
  StartDayIfNew();
  // Read after StartDayIfNew, which may have set the count to 0 and so made the next claim a gift.
  const bool needsAd = BuyTime() > 0;
  adsIcon->SetVisible(needsAd);
  countdownText->SetText(needsAd ? FreeClaims(std::max(ClaimsLeft(), 0)) : "Free");
  SetReady(true);
}

}  // namespace quarnix
