/*
 * Gathers the steps that the shop's panels share: paying, granting, rewarded videos, progress
 * reports and dates. Balances and shop data are reached by reference in the loaded game data, so
 * changes take effect at once but last only after a save. `Grant` saves by itself, while `TryPay`
 * leaves that to its caller. The date helpers work on days of the year or on instants kept in the
 * preferences.
 */
#include "shop/ShopSteps.h"

#include <algorithm>
#include <limits>

#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SaveBatch.h"
#include "data/SavedPreferences.h"
#include "data/reward/Collectible.h"
#include "data/save/GameData.h"
#include "progression/achievements/AchievementController.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/quests/DailyQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseEventTracker.h"
#include "ui/Toast.h"
#include "ui/reward/SRewardDisplayer.h"

namespace quarnix::shop {

using Services = ServiceAccess;

ShopData& Data() { return Services::DataController().GetGameData().shopData; }

const FirebaseEventTracker& Tracker() { return *Services::GameInstance().firebaseEventTracker; }

bool TryPay(CollectibleType currency, int price) {
  int& balance = Services::DataController().GetCollectibleByType(currency).amount;
  // A price equal to the balance is accepted and leaves 0.
  if (balance < price) return false;
  balance -= price;
  return true;
}

bool HasRoomInBag(std::size_t items) {
  if (Services::DataController().GetGameData().equipments.HasRoomFor(items)) return true;
  ShowFullBag();
  return false;
}

std::size_t ItemsIn(std::span<const Collectible> goods) {
  std::size_t items = 0;
  for (const Collectible& part : goods) {
    // Only random equipment takes up room. A negative amount is raised to 0 before the cast, which
    // would otherwise turn it into a huge count.
    if (part.id == CollectibleType::RandomEquipments)
      items += static_cast<std::size_t>(std::max(part.amount, 0));
  }
  return items;
}

void Grant(SRewardDisplayer& panel, const RewardList& rewards) {
  panel.Present(rewards);
  Services::GameInstance().collectibleRewardResolver->ResolveRewards(rewards);
  Services::DataController().SaveData();
}

void WatchAd(Callback<> onEarned) {
  AdsController& ads = Services::GetAdsController();

  ads.ShowVideoReward({&ads, [onEarned = std::move(onEarned)] {
                         // Opened inside the callback, so that it spans the reward's changes. One
                         // opened in `WatchAd` itself would end when that returns, whether or not
                         // the video had finished.
                         const SaveBatch batch;
                         onEarned();
                       }});
}

void ReportAd(AdsType placement, std::string_view source) {
  Services::GetAdsController().OnWatchAdsCompleted(placement);
  Tracker().UpdateAdsUserProperty();
  Tracker().TrackAdsReward(source);
  ReportQuest(DailyQuestType::WatchVideoAds);
}

void ReportQuest(DailyQuestType quest) { Services::GameInstance().dailyQuestController->Report(quest); }

void ReportAchievement(AchievementType achievement, int amount) {
  // The controller takes the amount first, the reverse of this function's order.
  Services::GameInstance().achievementController->UpdateProgressAchievement(amount, achievement);
}

void SetRedNotificationAndInvoke(ConditionType condition, bool isEnable) {
  SetRedDot(condition, isEnable);
  Services::DataController().SaveData();
}

int Today() { return Utils::DayOfYear(Services::Now()); }

int DaysSince(int day, LocalTime now) {
  // Compare this result but do not add to it, as the sum would overflow.
  if (day < 0) return std::numeric_limits<int>::max();
  const int today = Utils::DayOfYear(now);
  // A stored day later than today is taken to belong to last year.
  if (day <= today) return today - day;
  // Going back by today's number lands on last year's final day, whose number is that year's
  // length. From day 360 of a 365-day year to day 5, this gives 5 + (365 - 360) = 10. Day 366
  // after such a year would give -1, which the maximum raises to 0.
  const int daysOfLastYear = Utils::DayOfYear(now - std::chrono::days(today));
  return today + std::max(daysOfLastYear - day, 0);
}

LocalTime StoredInstant(std::string_view key) {
  // Without this check a missing key would be converted as if it were a stored time.
  if (!SavedPreferences::HasKey(key)) return Utils::kNever;
  return Utils::ConvertFromOriginalTime(SavedPreferences::GetSeconds(key));
}

void StoreInstant(std::string_view key, LocalTime time) {
  SavedPreferences::SetSeconds(key, Utils::ConvertToOriginalTime(time));
}

}  // namespace quarnix::shop
