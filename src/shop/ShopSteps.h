#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "data/config/CollectibleType.h"
#include "data/config/ProgressionTypes.h"
#include "data/config/ShopTypes.h"
#include "data/reward/IReward.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Event.h"

namespace quarnix {

class Collectible;
class FirebaseEventTracker;
class SRewardDisplayer;
struct ShopData;

/// What the shop's panels, the offers and the piggy bank all do.
namespace shop {

ShopData& Data();
const FirebaseEventTracker& Tracker();

/// Takes the price from the balance, or nothing if the balance is too low. The caller asks for the save.
bool TryPay(CollectibleType currency, int price);

/// Whether the bag takes that many more items, which is asked before they are paid for. Tells the player
/// when it does not.
bool HasRoomInBag(std::size_t items);
/// The items that those goods of a table put into the bag.
std::size_t ItemsIn(std::span<const Collectible> goods);

/// Lists the rewards on the panel, stores them and saves.
void Grant(SRewardDisplayer& panel, const RewardList& rewards);

/// Shows a rewarded video if one is ready. Whatever the reward changes is saved in one piece.
void WatchAd(Callback<> onEarned);
/// Counts a watched video for its placement, the analytics and the daily quest.
void ReportAd(AdsType placement, std::string_view source);

void ReportQuest(DailyQuestType quest);
void ReportAchievement(AchievementType achievement, int amount);
void SetRedNotificationAndInvoke(ConditionType condition, bool isEnable);

/// The day of the year.
int Today();
/// Counts from a day of the year, across the year's end too. A negative day stands for "never", which is
/// longer ago than anything.
int DaysSince(int day, LocalTime now);

/// An instant that is kept with the preferences, to the second; `Utils::kNever` if none has been.
LocalTime StoredInstant(std::string_view key);
void StoreInstant(std::string_view key, LocalTime time);

}  // namespace shop

}  // namespace quarnix
