#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/config/ProgressionTypes.h"
#include "data/json/Fields.h"
#include "data/save/SaveRanges.h"
#include "engine/ports/Clock.h"

namespace quarnix {

struct PlayerData {
  /// The account level.
  int level = 1;
  std::string name = "Player";
  int numberOfAdsWatched = 0;

  QUARNIX_FIELDS(level, name, numberOfAdsWatched)
  QUARNIX_RANGES(level, kAccountLevels, numberOfAdsWatched, kCounts)
};

/// The account's standing before a payout, for the level bar to replay the gain from. It is not in the file.
struct PlayerInfoData {
  int previousUserExp = 0;
  int previousUserLevel = 0;
  bool isPrepareForAnimation = false;
};

struct TalentData {
  /// The highest slot that the account level allows.
  int lastestUnlockedTalentIndex = 1;
  /// The highest slots whose normal and special talents are bought.
  int lastestAvailableTalentIndex = -1;
  int lastestAvailableSpecialIndex = -1;

  /// Three slots to each account level, of which -1 stands for none. A slot past the end of the talent table
  /// is one that a longer table sold.
  static constexpr Range kSlotsOrNone{-1, 3 * kHighestAccountLevel - 1};

  QUARNIX_FIELDS(lastestUnlockedTalentIndex, lastestAvailableTalentIndex, lastestAvailableSpecialIndex)
  QUARNIX_RANGES(lastestUnlockedTalentIndex, kSlotsOrNone, lastestAvailableTalentIndex, kSlotsOrNone,
                 lastestAvailableSpecialIndex, kSlotsOrNone)
};

struct FunctionState {
  FunctionType id{};
  /// The function is still to be announced once it is open.
  bool notificationEnable = true;
  LockState lockState = LockState::NotAvailableYet;

  QUARNIX_FIELDS(id, notificationEnable, lockState)
  QUARNIX_RANGES(id, kWholeType, lockState, kWholeType)
};

/// Which functions of the home screen are open. Even a read adds a locked entry for a function that has none.
struct FunctionLockSateData {
  FunctionState& GetFunctionState(FunctionType type);
  LockState GetFunctionLockState(FunctionType type) { return GetFunctionState(type).lockState; }
  void SetFunctionState(FunctionType type, LockState state) { GetFunctionState(type).lockState = state; }

  /// Hands out the open functions that are still to be announced, and counts them as announced.
  bool HasUnlockedFunctionToNotify(std::vector<FunctionType>& functions);
  /// The same, left to be announced.
  std::vector<FunctionType> FunctionsToNotify() const;
  void SetNotified(const std::vector<FunctionType>& functions);

  /// In the order in which the functions were first asked for. A deque, so that references outlive additions.
  std::deque<FunctionState> lockStates{{FunctionType::Main, false, LockState::Available}};
  bool addKeyWhenUnlockShop = true;

  QUARNIX_FIELDS(lockStates, addKeyWhenUnlockShop)
};

/// Both are milestone ids: the chapter times 100000, plus the minutes.
struct ChapterChestData {
  int lastestClaimedReward = 0;
  int lastestAvailableReward = 0;

  QUARNIX_FIELDS(lastestClaimedReward, lastestAvailableReward)
  QUARNIX_RANGES(lastestClaimedReward, kMilestones, lastestAvailableReward, kMilestones)
};

struct RedDotNotificationData {
  bool GetCondition(ConditionType type);
  void SetCondition(ConditionType type, bool value);

  /// By `ConditionType`. The free gems are waiting from the start.
  std::vector<bool> notificationList{true};

  QUARNIX_FIELDS(notificationList)
};

struct DailyRewardData {
  /// The login day of the progress chest claimed last.
  int lastestUnlockedChestDay = 0;
  /// Days of the year.
  int lastLoginTime = -1;
  int firstLoginTime = -1;
  /// Login days counted.
  int loginTime = 0;
  bool claimRewardInDay = true;
  /// False from the count of a login day until its popup is shown, so that a popup lost to a quit or a kill
  /// before its turn comes again. A save that lacks it has shown its popups.
  bool popupShown = true;

  QUARNIX_FIELDS(lastestUnlockedChestDay, lastLoginTime, firstLoginTime, loginTime, claimRewardInDay,
                 popupShown)
  QUARNIX_RANGES(lastestUnlockedChestDay, kCounts, lastLoginTime, kDays, firstLoginTime, kDays, loginTime,
                 kCounts)
};

struct TutorialData {
  /// Whether that tutorial was shown.
  bool GetTutorialOfType(TutorialType type);
  void SetTutorialOfType(TutorialType type, bool value);

  std::vector<bool> isDisplayed;

  QUARNIX_FIELDS(isDisplayed)
};

struct OfflineEarningData {
  explicit OfflineEarningData(LocalTime now) { SetStartTime(now); }

  /// When the earnings now waiting began to build up.
  LocalTime StartTime() const;
  void SetStartTime(LocalTime time);
  int TotalNumberOfQuickEarn() const { return numberOfQuickEarnAds + numberOfQuickEarnEnergy; }

  /// The earnings pay blueprints for every three whole hours and an item for every five.
  static constexpr int kHoursPerBlueprints = 3;
  static constexpr int kHoursPerItems = 5;
  static constexpr Range kHoursTowardsBlueprints{0, kHoursPerBlueprints - 1};
  static constexpr Range kHoursTowardsItem{0, kHoursPerItems - 1};

  double timeStartAfk = 0;
  /// Whole hours carried towards the next blueprints and the next item.
  int timeStartAfkBlueprint = 0;
  int timeStartAfkEquipment = 0;
  /// The day of the year of the last daily reset.
  int lastLoginTimeQuickEarn = -1;
  /// Only carried through the file.
  int firstLoginTimeQuickEarn = -1;
  int loginTimeQuickEarn = 0;
  /// Today's collections of every kind, and its quick earns by what paid for them.
  int numberCompleteOfflineEarn = 0;
  int numberOfQuickEarnAds = 0;
  int numberOfQuickEarnEnergy = 0;
  /// The cooldown after a claim is running.
  bool isCounting = false;
  /// The earnings have been started since the function opened.
  bool firstTimeCountdown = false;

  QUARNIX_FIELDS(timeStartAfk, timeStartAfkBlueprint, timeStartAfkEquipment, lastLoginTimeQuickEarn,
                 firstLoginTimeQuickEarn, loginTimeQuickEarn, numberCompleteOfflineEarn, numberOfQuickEarnAds,
                 numberOfQuickEarnEnergy, isCounting, firstTimeCountdown)
  QUARNIX_RANGES(timeStartAfk, kWholeType, timeStartAfkBlueprint, kHoursTowardsBlueprints,
                 timeStartAfkEquipment, kHoursTowardsItem, lastLoginTimeQuickEarn, kDays,
                 firstLoginTimeQuickEarn, kDays, loginTimeQuickEarn, kCounts, numberCompleteOfflineEarn,
                 kCounts, numberOfQuickEarnAds, kCounts, numberOfQuickEarnEnergy, kCounts)
};

/// Each array is indexed by `ToIndex(AchievementType)`.
struct AchievementData {
  AchievementData();

  /// The running total, and the total that completes the current level.
  std::array<int, kAchievementCount> currentNumberProgressAchievement{};
  std::array<int, kAchievementCount> nextNumberProgressAchievement{};
  std::array<int, kAchievementCount> currentGemReward{};
  /// The current level is reached and not yet claimed.
  std::array<bool, kAchievementCount> isClaimReward{};
  /// The current level, from 1.
  std::array<int, kAchievementCount> levelReward{};

  QUARNIX_FIELDS(currentNumberProgressAchievement, nextNumberProgressAchievement, currentGemReward,
                 isClaimReward, levelReward)
  QUARNIX_RANGES(currentNumberProgressAchievement, kBalances, nextNumberProgressAchievement, kBalances,
                 currentGemReward, kBalances, levelReward, kCountsFromOne)
};

}  // namespace quarnix
