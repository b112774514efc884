/*
 * Turns the time since a saved start into rewards, and holds back the next collection with a
 * cooldown that runs from the same start. Init has to come before CheckDailyLogin, because it sets
 * the cooldown's length, the countdown's handlers and the chapter behind the rates. The popup
 * draws a reward with ClaimOfflineCollectible, and once it is collected calls UpdateTime and then
 * StartClaimCountdown. When the countdown ends, the red dot is lit and the open popup is told.
 */
#include "progression/offline/OfflineEarning.h"

#include "core/BehaviourUtility.h"
#include "core/SGameInstance.h"
#include "core/Utils.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"
#include "progression/badges/SRedNotifier.h"
#include "progression/locks/FunctionLockController.h"
#include "progression/quests/DailyQuestController.h"
#include "services/test_tools/Cheat.h"
#include "ui/Toast.h"
#include "ui/popup/SPopupMenu.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

constexpr int kHoursPerBlueprints = OfflineEarningData::kHoursPerBlueprints;
constexpr int kHoursPerItems = OfflineEarningData::kHoursPerItems;

}  // namespace

OfflineEarningData& OfflineEarning::Data() { return DataController().GetGameData().offlineEarningData; }

void OfflineEarning::Init() {
  claimCooldown_ = std::chrono::seconds(DataFactory().GetOfflineEarningCooldownBySeconds());
  realtimeCountdown_.OnEverySecondCount = {this, &OfflineEarning::OnEverySecondCount};
  realtimeCountdown_.OnCountdownEnd = {this, &OfflineEarning::OnCountdownEnd};
  // The earnings build up from the same start, so that none are paid for the time that the clock skipped.
  realtimeCountdown_.OnStartMoved = {this, [this](LocalTime start) {
                                       Data().SetStartTime(start);
                                       DataController().SaveData();
                                     }};
  chapter_ = GameInstance().LastestAvailableChapter();
}

void OfflineEarning::CheckDailyLogin() {
  ResetDailyCounters();
  if (!IsFunctionAvailable(FunctionType::AFKEarning)) return;
  // The exchange returns the old flag, so the start is set to now just once, when the function is
  // first found available. The time before that earns nothing.
  if (!std::exchange(Data().firstTimeCountdown, true)) Data().SetStartTime(Now());
  if (CooldownEnd() > Now()) {
    StartClaimCountdown();
  } else {
    // A cooldown that ran out while the game was closed has no countdown left to end it, so its
    // handler is called directly.
    OnCountdownEnd();
  }
}

void OfflineEarning::ResetDailyCounters() {
  OfflineEarningData& data = Data();
  const int today = Utils::DayOfYear(Now());
  if (GameInstance().cheat->dailyRewardCheat) {
    data.numberOfQuickEarnAds = data.numberOfQuickEarnEnergy = 0;
  } else if (IsFunctionAvailable(FunctionType::AFKEarning) && today != data.lastLoginTimeQuickEarn) {
    // The days are compared for being different, not later, so a clock set back to another day
    // also resets the counters.
    data.lastLoginTimeQuickEarn = today;
    data.numberCompleteOfflineEarn = data.numberOfQuickEarnAds = data.numberOfQuickEarnEnergy = 0;
  }
}

void OfflineEarning::SpawnPopup() {
  // The quest's shortcut leads here a chapter before the home screen's button does.
  if (!IsFunctionAvailable(FunctionType::AFKEarning)) return ShowToast("Win chapter 2 to earn offline");
  // A clock that has gone back behind the start since the home screen started: as the next start would.
  if (Data().StartTime() > Now()) StartClaimCountdown();
  PopupMenuManager().AddPopupToQueue(Instantiate(offlineEarningPopup, {.inactive = true}));
  PopupMenuManager().StartQueueIfIdle();
}

int OfflineEarning::NumberCompleteOfflineEarn() const { return Data().numberCompleteOfflineEarn; }

int OfflineEarning::QuickEarnsLeft() const {
  return kQuickEarnsByAd + kQuickEarnsByEnergy - Data().TotalNumberOfQuickEarn();
}

int OfflineEarning::GetTimePeriod() const {
  const RealtimeCountdown::Span away = Now() - Data().StartTime();
  // A start that lies ahead of the clock counts as 0, and the top is 720 minutes, or 43200
  // seconds. The division below drops the rest: 119 seconds are 1 minute.
  const double offlineRangeSecond = std::clamp(away.count(), 0.0, kMaxMinutes * 60.0);
  const int offlineRangeMinutes = int(offlineRangeSecond) / 60;
  Log("offline range minute {} second {}", offlineRangeMinutes, float(offlineRangeSecond));
  return offlineRangeMinutes;
}

// Blueprints and items are drawn at random, so two calls for the same minutes can differ. A caller
// that shows a reward must keep it and pay that one.
OfflineReward OfflineEarning::ClaimOfflineCollectible(int periodMinutes) const {
  int minutes = periodMinutes == 0 ? GetTimePeriod() : periodMinutes;
  if (const Cheat& cheat = *GameInstance().cheat; cheat.offlineRewardCheat && minutes != kMaxMinutes)
    minutes = cheat.offlineHours;
  if (minutes <= 0) return {};

  // Only whole hours count, on top of those carried over: 300 minutes with 2 carried hours make 7.
  // In blocks of three hours that is two blocks, and UpdateTime carries 1 hour on.
  OfflineReward earned{.canClaim = true,
                       .timeEarnBluePrintCalcu = Data().timeStartAfkBlueprint + minutes / 60,
                       .timeEarnWeaponCalcu = Data().timeStartAfkEquipment + minutes / 60};
  Reward& reward = earned.reward;
  // The rates are rounded down per minute before they are multiplied. At chapter 2, 3800 coins an
  // hour become 63 a minute, so 60 minutes pay 3780.
  reward.collectibles = {{CollectibleType::Coin, NumberCoinEarn(minutes)},
                         {CollectibleType::UserExp, minutes * ExpPerMinutes()}};
  // With no full block the count is 0 and no entry is added. Otherwise all the blueprints share
  // one random category, while each item below draws its own type.
  if (const int blueprints = BluePrintPer3Hours() * (earned.timeEarnBluePrintCalcu / kHoursPerBlueprints)) {
    reward.blueprints.push_back(
        std::make_shared<EquipmentBlueprint>(BehaviourUtility::Random(kEquipmentCategories), blueprints));
  }
  const int items = EquipmentPer5Hours() * (earned.timeEarnWeaponCalcu / kHoursPerItems);
  for (int i = 0; i < items; ++i)
    reward.equipments.push_back(std::make_shared<Equipment>(BehaviourUtility::Random(kEquipmentTypes), 1, 1));
  return earned;
}

// Takes the reward that was collected, because its hour totals hold the remainder to carry. It
// does not save; StartClaimCountdown, which has to follow as it counts from the new start, does.
void OfflineEarning::UpdateTime(const OfflineReward& collected) {
  Data().SetStartTime(Now());
  Data().timeStartAfkBlueprint = collected.timeEarnBluePrintCalcu % kHoursPerBlueprints;
  Data().timeStartAfkEquipment = collected.timeEarnWeaponCalcu % kHoursPerItems;
}

LocalTime OfflineEarning::CooldownEnd() const { return Data().StartTime() + claimCooldown_; }

void OfflineEarning::StartClaimCountdown() {
  // Set before the countdown starts, because OnCountdownEnd may run inside StartWait and its false
  // must be the last value written.
  Data().isCounting = true;
  // Before the countdown, which ends inside its start when less than a second is left.
  SetRedDot(ConditionType::OfflineEarning, false);
  realtimeCountdown_.StartWait(Data().StartTime(), claimCooldown_);
  DataController().SaveData();
}

void OfflineEarning::OnCountdownEnd() {
  Data().isCounting = false;
  SetRedDot(ConditionType::OfflineEarning, true);
  // Called after the flag is cleared, since the listening panel reads isCounting to choose its
  // button's state. Without an open popup there is no listener.
  if (countdownEndListener) countdownEndListener->OnCountdownEnd();
  DataController().SaveData();
}

void OfflineEarning::OnEverySecondCount(RealtimeCountdown::Span remaining) {
  // Kept even when nobody displays it, so that a popup opened between two ticks has a time to show
  // at once.
  countdownString_ = Utils::FormatTimeTotalHour(remaining);
  if (countdownDisplayer) countdownDisplayer->DisplayTime(countdownString_);
}

void OfflineEarning::CheckDailyQuestOfflineEarn() {
  // Tests for one exact count, so that further collections on the same day do not report the quest
  // again.
  if (CountOn(Data().numberCompleteOfflineEarn) == kCollectionsForQuest)
    GameInstance().dailyQuestController->Report(DailyQuestType::OfflineEarning);
}

}  // namespace quarnix
