/*
 * Implements the records that make up the save: lookups, first values and small state changes.
 * Lookups of balances, functions and indexed flags add an entry that is missing, so even a getter
 * may change the save. Records that hold a time store it as a number and convert it on the way in
 * and out.
 */
#include "data/save/GameData.h"

#include <algorithm>

#include "core/Utils.h"

namespace quarnix {
namespace {

constexpr int kDaysBeforeFirstOffer = 500;
constexpr int kStartingPiggyGems = 50;

/// The entry at `index`, of a list that first grows by default entries if it is too short.
template <class List>
decltype(auto) GrownTo(List& list, std::size_t index) {
  // Asking for index 4 of a list of two resizes it to five. In a vector, that growth invalidates
  // references handed out earlier.
  if (index >= list.size()) list.resize(index + 1);
  // For a vector<bool> this is a proxy object and not a reference, which is why the return type is
  // deduced.
  return list[index];
}

}  // namespace

GameData::GameData(const std::vector<Collectible>& startingCollectibles, LocalTime now)
    : collectibles(startingCollectibles.begin(), startingCollectibles.end()),
      piggyBankData(now),
      shopData(now),
      offlineEarningData(now) {}

Collectible& GameData::GetCollectible(CollectibleType type) {
  const auto found = std::ranges::find(collectibles, type, &Collectible::id);
  // The first entry of a type wins, and a new one is added at the end with an amount of 0.
  return found != collectibles.end() ? *found : collectibles.emplace_back(type, 0);
}

LockState GameData::GetDailyQuestLockState(DailyQuestType questType) {
  if (ToIndex(questType) >= stateDailyQuest.size())
    SetDailyQuestLockState(questType, LockState::NotAvailableYet);
  // The index is in range by now, because the setter has grown the list if it was too short.
  return stateDailyQuest[ToIndex(questType)];
}

void GameData::SetDailyQuestLockState(DailyQuestType questType, LockState value) {
  GrownTo(stateDailyQuest, ToIndex(questType)) = value;
}

void GameData::ResetGameStateData(int chapter) {
  // The record is replaced and not cleared, so whoever still holds the old pointer keeps seeing
  // the old run.
  gameStateData = std::make_shared<GameStateData>();
  gameStateData->currentChapter = chapter;
}

void SkillData::RaiseTo(int newLevel) {
  // Going from level 1 to 4 notes 2 and 3. A rise by one level notes nothing.
  for (int passed = level + 1; passed < newLevel; ++passed) skippedLevels.push_back(passed);
  level = newLevel;
}

// At level 4 with 2 and 3 skipped, this gives 1 and 4. The current level is added without a check,
// so a skill at level 0 gives a single 0.
std::vector<int> SkillData::LevelUps() const {
  std::vector<int> levels;
  for (int reached = 1; reached < level; ++reached) {
    if (std::ranges::find(skippedLevels, reached) == skippedLevels.end()) levels.push_back(reached);
  }
  levels.push_back(level);
  return levels;
}

SkillData* GameStateData::GetSkillData(SkillType skillType) {
  const auto found = std::ranges::find(skillDatas, skillType, &SkillData::skillType);
  return found != skillDatas.end() ? &*found : nullptr;
}

void GameStateData::RemoveSkill(SkillType skillType) {
  const auto found = std::ranges::find(skillDatas, skillType, &SkillData::skillType);
  // A skill that the run does not have is ignored, since erasing the end iterator is undefined.
  if (found != skillDatas.end()) skillDatas.erase(found);
}

FunctionState& FunctionLockSateData::GetFunctionState(FunctionType type) {
  const auto found = std::ranges::find(lockStates, type, &FunctionState::id);
  // The new entry starts out locked with its notification on, so it is announced once it opens.
  return found != lockStates.end() ? *found : lockStates.emplace_back(FunctionState{.id = type});
}

bool FunctionLockSateData::HasUnlockedFunctionToNotify(std::vector<FunctionType>& functions) {
  functions = FunctionsToNotify();
  // The list is collected before it is marked, as marking clears the flag that the collection
  // looks for. A second call in a row therefore returns false with an empty list.
  SetNotified(functions);
  return !functions.empty();
}

std::vector<FunctionType> FunctionLockSateData::FunctionsToNotify() const {
  std::vector<FunctionType> functions;
  for (const FunctionState& state : lockStates) {
    // Any state other than NotAvailableYet counts as open.
    if (state.lockState != LockState::NotAvailableYet && state.notificationEnable)
      functions.push_back(state.id);
  }
  return functions;
}

void FunctionLockSateData::SetNotified(const std::vector<FunctionType>& functions) {
  for (FunctionState& state : lockStates) {
    if (std::ranges::count(functions, state.id) > 0) state.notificationEnable = false;
  }
}

bool RedDotNotificationData::GetCondition(ConditionType type) {
  return GrownTo(notificationList, ToIndex(type));
}
void RedDotNotificationData::SetCondition(ConditionType type, bool value) {
  GrownTo(notificationList, ToIndex(type)) = value;
}

bool TutorialData::GetTutorialOfType(TutorialType type) { return GrownTo(isDisplayed, ToIndex(type)); }
void TutorialData::SetTutorialOfType(TutorialType type, bool value) {
  GrownTo(isDisplayed, ToIndex(type)) = value;
}

LocalTime OfflineEarningData::StartTime() const { return Utils::ConvertFromOriginalTime(timeStartAfk); }
void OfflineEarningData::SetStartTime(LocalTime time) { timeStartAfk = Utils::ConvertToOriginalTime(time); }

AchievementData::AchievementData() {
  // The progress starts at the level of a fresh PlayerData, which is 1, and not at 0 like the
  // others.
  currentNumberProgressAchievement[ToIndex(AchievementType::ReachPlayerLevel)] = PlayerData().level;
  // Levels count from 1, but the array's own initializer leaves zeros.
  levelReward.fill(1);
}

// On day 100 of the year lastDay becomes -400. The result is negative on every day, so it never
// equals a real one.
LimitedTimeOfferData::LimitedTimeOfferData(LocalTime now)
    : lastDay(Utils::DayOfYear(now) - kDaysBeforeFirstOffer) {}
LocalTime LimitedTimeOfferData::StartTime() const { return Utils::ConvertFromOriginalTime(startTime); }
void LimitedTimeOfferData::SetStartTime(LocalTime time) { startTime = Utils::ConvertToOriginalTime(time); }

LocalTime SmallCoinPanelData::StartTime() const {
  // A stored 0 means that no start was set, and must not be converted into a date.
  return startTime == 0 ? Utils::kNever : Utils::ConvertFromOriginalTime(startTime);
}
void SmallCoinPanelData::SetStartTime(LocalTime time) { startTime = Utils::ConvertToOriginalTime(time); }

// The index must be 0 or more, because the cast turns a negative one into a huge position.
DailyEquipmentData& ShopData::GetDailyEquipmentData(int index) {
  return GrownTo(dailyEquipmentDatas, static_cast<std::size_t>(index));
}
DailyBlueprintData& ShopData::GetDailyBlueprintData(int index) {
  return GrownTo(dailyBlueprintDatas, static_cast<std::size_t>(index));
}

void ShopData::AddPurchasedID(std::string_view id) {
  // The check keeps each id in the list once, however often it is bought.
  if (!HasPurchased(id)) purchasedIDs.emplace_back(id);
}

bool ShopData::HasPurchased(std::string_view id) const {
  return std::ranges::find(purchasedIDs, id) != purchasedIDs.end();
}

void PiggyBankData::Reset(LocalTime now) {
  currentPiggySize = PiggySize::M;
  currentAccumulatedGem = kStartingPiggyGems;
  lastestAccumulatedDay = Utils::DayOfYear(now);
  // No day of the year is -1, so the purchase day matches none after a reset.
  lastestPurchasedDay = -1;
  isPreviousValueSaved = reachMaxGemRange = useSale = false;
}

int AdsControllerData::GetUserTier() const {
  constexpr int kMostAdsOfTier[] = {0, 5, 20};
  // The tier is one more than the number of limits exceeded: 0 ads give tier 1, 1 to 5 give 2, 6
  // to 20 give 3, and 21 or more give 4.
  return 1 + static_cast<int>(
                 std::ranges::count_if(kMostAdsOfTier, [this](int most) { return totalWatchedAds > most; }));
}

}  // namespace quarnix
