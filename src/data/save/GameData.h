#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "data/config/BattleTypes.h"
#include "data/save/EquipmentCollection.h"
#include "data/save/GameStateData.h"
#include "data/save/ProgressionData.h"
#include "data/save/ServiceData.h"
#include "data/save/ShopData.h"

namespace quarnix {

/// A number that goes with the save under the key that it had in the preferences. See SavedPreferences.
struct SavedPreference {
  std::string key;
  double value = 0;

  QUARNIX_FIELDS(key, value)
  QUARNIX_RANGES(value, kWholeType)
};

/// The whole save. Every record is there from the start and keeps its address, but for the run's, which each
/// new run replaces. Features change the records in place and then ask for a save.
struct GameData {
  GameData(const std::vector<Collectible>& startingCollectibles, LocalTime now);

  /// The balance of a currency, which is added at 0 if the save has none.
  Collectible& GetCollectible(CollectibleType type);

  LockState GetDailyQuestLockState(DailyQuestType questType);
  void SetDailyQuestLockState(DailyQuestType questType, LockState value);
  void ResetGameStateData(int chapter);
  void SetCurrentChallengeDifficultToDay() { currentChallengeDifficultToDay = currentChallengeDifficult; }

  EquipmentCollection equipments;
  std::shared_ptr<GameStateData> gameStateData = std::make_shared<GameStateData>();
  GatchaChestData gatchaChestData;
  /// A deque, so that a reference to a balance outlives the arrival of a new currency.
  std::deque<Collectible> collectibles;
  PlayerData playerData;
  TalentData talentData;
  PassData passData;
  PiggyBankData piggyBankData;
  FunctionLockSateData functionLockSateData;
  ShopData shopData;
  ChapterChestData chapterChestData;
  RedDotNotificationData redDotNotificationData;
  DailyRewardData dailyRewardData;
  TutorialData tutorialData;
  PlayerInfoData playerInfoData;
  OfflineEarningData offlineEarningData;
  RatingData ratingData;
  AdsControllerData adsControllerData;
  /// By `DailyQuestType` and by `AchievementType`.
  std::vector<LockState> stateDailyQuest = std::vector(kDailyQuestCount, LockState::NotAvailableYet);
  std::vector<LockState> stateAchievement = std::vector(kAchievementCount, LockState::NotAvailableYet);
  int lastestUnlockedChapter = 1;
  /// Counts the trials' levels through all chapters, three to each.
  int lastestUnlockedTrial = 1;
  AchievementData achievementData;
  /// True once the first launch has started its run.
  bool firstTimeOpen = false;
  bool loseFirstTime = false;
  bool rateUsPopupEnable = false;
  bool firstimeBonusSkill = false;
  bool winChapter1 = false;
  int numberOfPlayTime = 0;
  int numberOfPlayChapter1Time = 0;
  /// The challenge's difficulty as selected, and as played today.
  Difficult currentChallengeDifficult = Difficult::EASY;
  Difficult currentChallengeDifficultToDay = Difficult::EASY;
  int currentBossChallengeDieToDay = 0;
  /// The challenge's boss chests paid today.
  int currentRewardsToday = 0;
  std::vector<TypeChallenge> challengesDaily;
  /// The energy that the play button took for a run that has not started yet. Should the game end before the
  /// run starts, the next home screen gives it back.
  int unstartedRunEnegy = 0;
  std::vector<SavedPreference> preferences;

  QUARNIX_FIELDS(equipments, gameStateData, gatchaChestData, collectibles, playerData, talentData, passData,
                 piggyBankData, functionLockSateData, shopData, chapterChestData, redDotNotificationData,
                 dailyRewardData, tutorialData, offlineEarningData, adsControllerData, stateDailyQuest,
                 stateAchievement, lastestUnlockedChapter, lastestUnlockedTrial, achievementData,
                 firstTimeOpen, loseFirstTime, rateUsPopupEnable, firstimeBonusSkill, winChapter1,
                 numberOfPlayTime, numberOfPlayChapter1Time, currentChallengeDifficult,
                 currentChallengeDifficultToDay, currentBossChallengeDieToDay, currentRewardsToday,
                 challengesDaily, unstartedRunEnegy, preferences)
  QUARNIX_RANGES(stateDailyQuest, kWholeType, stateAchievement, kWholeType, lastestUnlockedChapter, kChapters,
                 lastestUnlockedTrial, kCountsFromOne, numberOfPlayTime, kCounts, numberOfPlayChapter1Time,
                 kCounts, currentChallengeDifficult, kDifficulties, currentChallengeDifficultToDay,
                 kDifficultiesOrNone, currentBossChallengeDieToDay, kCounts, currentRewardsToday, kCounts,
                 challengesDaily, kWholeType, unstartedRunEnegy, kBalances)

  static constexpr Range kDifficulties{ToInt(Difficult::EASY), ToInt(Difficult::HARD)};
  /// Today's is -1 until a run locks it.
  static constexpr Range kDifficultiesOrNone{-1, ToInt(Difficult::HARD)};
};

}  // namespace quarnix
