/*
 * Looks up talents, user levels, quests, achievements, trials and chest rewards in the shared
 * tables. Talent searches step through slots by index and stay within the list's ends. Chapter
 * chests are tracked by a single number that packs a chapter with a minute milestone;
 * GetNextChapterChestRewardId unpacks it, moves on to the next milestone or chapter, and packs it
 * again. The milestone searches are binary, so `surviveMinutes` has to ascend.
 */
#include <algorithm>

#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/config/Tables.h"
#include "data/reward/Reward.h"

namespace quarnix {
namespace {

/// The places of a talent slot's numbers.
enum SlotNumber : std::size_t { kType, kPower, kSpecialType };

// Minutes must stay below this for an id to be split again: chapter 3 at minute 15 is 300015,
// which divides back into 3 and 15.
constexpr int kMilestoneIdsPerChapter = 100000;
/// The milestone that stands for a win, whatever the chapter's length.
constexpr int kWinMilestone = 30;
constexpr int kChestCoinsPerChapter = 1000;

const IntList& Slot(const Tables& tables, int index) {
  return EntryAt(tables.talentConfigData.talentCollection, index);
}
// A slot is special by its length alone: a third number, the special type, is present.
bool IsSpecial(const IntList& slot) { return slot.size() > kSpecialType; }

}  // namespace

TalentConfig SDataFactory::GetTalentConfig() const { return tables_->talentConfigData; }
int SDataFactory::GetTalentCount() const {
  return static_cast<int>(tables_->talentConfigData.talentCollection.size());
}
TalentType SDataFactory::GetTalentType(int index) const { return TalentType{Slot(*tables_, index)[kType]}; }
int SDataFactory::GetTalentPower(int index) const { return Slot(*tables_, index)[kPower]; }

TalentSpecialType SDataFactory::GetTalentSpecialType(int index) const {
  const IntList& slot = Slot(*tables_, index);
  return IsSpecial(slot) ? TalentSpecialType{slot[kSpecialType]} : TalentSpecialType::None;
}

// Starting from -1 makes slot 0 the first candidate. The search ends on the last slot even if that
// is not special, hence the second test, which gives 0 when no slot is special.
int SDataFactory::GetFirstSpecialTalentIndex() const {
  const int first = GetNextSpecialTalentIndex(-1);
  return IsSpecial(Slot(*tables_, first)) ? first : 0;
}

// Looks strictly after `index`, except at the end of the list, where it returns the last slot.
// That slot may be an ordinary one, so a caller that needs a special talent has to check.
int SDataFactory::GetNextSpecialTalentIndex(int index) const {
  int next = GetNextTalentIndex(index);
  while (next < GetTalentCount() - 1 && !IsSpecial(Slot(*tables_, next))) ++next;
  return next;
}

// Falls back to 0 when no slot is special, as GetFirstSpecialTalentIndex does.
int SDataFactory::GetLastSpecialTalentIndex() const {
  int last = GetTalentCount() - 1;
  while (last > 0 && !IsSpecial(Slot(*tables_, last))) --last;
  return last;
}

// With 10 talents, -1 gives 0 and 9 stays 9. There must be at least one talent, since `clamp`
// needs an upper bound that is not below 0.
int SDataFactory::GetNextTalentIndex(int currentIndex) const {
  return std::clamp(currentIndex + 1, 0, GetTalentCount() - 1);
}
int SDataFactory::GetTalentPrice(int index) const {
  return EntryAt(tables_->talentPriceConfig.talentPrice, index);
}
// The price goes by the slot's special type, not by its index, so slots of one type cost the same.
int SDataFactory::GetTalentSpecialPrice(int index) const {
  return EntryFor(tables_->talentPriceConfig.specialPrice, GetTalentSpecialType(index));
}
std::string SDataFactory::GetTalentDescription(TalentType type) const {
  return EntryFor(tables_->talentConfigData.talentDescription, type);
}
std::string SDataFactory::GetSpecialTalentDescription(TalentSpecialType type) const {
  return EntryFor(tables_->talentConfigData.specialTalentDescription, type);
}

int SDataFactory::GetRequiredUserLevelExp(int level) const {
  return EntryFor(tables_->userLevelConfig.expPerLevel, level);
}
float SDataFactory::GetUserLevelExpReward(int chapter) const {
  return EntryFor(tables_->userLevelConfig.expReward, chapter);
}

// The last pair that starts at or before `minutes` wins, so the pairs must ascend. With {5, 20}
// and {10, 50}, minute 7 gives 20, minute 12 gives 50, and minute 4 gives 0.
int SDataFactory::GetRewardPercentageByMinutes(int minutes) const {
  int percent = 0;
  for (const IntList& pair : tables_->userLevelConfig.expInProgress) {
    if (pair.front() <= minutes) percent = pair.back();
  }
  return percent;
}

std::string SDataFactory::GetFunctionName(FunctionType type) const {
  return EntryAt(tables_->functionConfig.functionNames, type);
}
std::string SDataFactory::GetGuideMessage(int index) const {
  return EntryAt(tables_->guideMessageConfig.guideMessages, index).content;
}
int SDataFactory::GetOfflineEarningCooldownBySeconds() const {
  return tables_->gameplayConfig.offlineEarningCooldownBySeconds;
}

std::vector<Collectible> SDataFactory::GetDailyReward(int day) const {
  return EntryAt(tables_->dailyRewardCollection.dailyRewards, day).collectibles;
}
// Two days share an entry through the integer division: days 4 and 5 both read entry 2.
std::vector<Collectible> SDataFactory::GetTenDaysRewards(int day) const {
  return EntryAt(tables_->dailyRewardCollection.tenDaysRewards, day / 2).collectibles;
}
std::string SDataFactory::GetDailyQuestDescription(DailyQuestType type) const {
  return EntryAt(tables_->dailyQuestConfig.descriptions, type);
}
int SDataFactory::GetDailyQuestScore(DailyQuestType type) const {
  return EntryAt(tables_->dailyQuestConfig.scores, type);
}
// Entries for random items are drawn anew on each call, so two calls for one chest can differ.
Reward SDataFactory::GetQuestChestReward(ChestScores chest) const {
  return ConvertToRewardObject(EntryAt(tables_->dailyQuestConfig.rewards, chest).collectibles);
}

std::string SDataFactory::GetAchivementDescription(AchievementType type) const {
  return EntryAt(tables_->achievementConfig.descriptions, type);
}
int SDataFactory::GetAchievementNumberComplete(AchievementType type) const {
  return EntryAt(tables_->achievementConfig.numberComplete, type);
}
int SDataFactory::GetAchievementBaseReward(AchievementType type) const {
  return EntryAt(tables_->achievementConfig.baseReward, type);
}
int SDataFactory::GetAchievementRewardIncrease(AchievementType type) const {
  return EntryAt(tables_->achievementConfig.rewardIncrease, type);
}
int SDataFactory::GetAchievementMaxReward(AchievementType type) const {
  return EntryAt(tables_->achievementConfig.maxReward, type);
}

// Level 1 shows one description, level 2 three, and any other level five. The config must hold at
// least five, as the iterator is not checked against its end.
std::vector<std::string> SDataFactory::GetTrialDescriptions(int level) const {
  const auto first = tables_->trialConfig.descriptions.begin();
  return {first, first + (level == 1 ? 1 : level == 2 ? 3 : 5)};
}

std::vector<Collectible> SDataFactory::GetTrialRewards(int level) const {
  return EntryFor(tables_->trialConfig.rewards, level).collectibles;
}

// `bossDie` counts from 1 and the lists from 0, so one dead boss reads entry 0, and none gives no
// rewards.
std::vector<Collectible> SDataFactory::GetChallengeRewards(Difficult difficult, int bossDie) const {
  if (bossDie < 1) return {};
  const ChallengeConfig& chests = tables_->challengeConfig;
  // The lists are named one step above the difficulty that reads them: EASY takes `rewardsNormal`,
  // and HARD takes `rewardsVeryHard`.
  switch (difficult) {
    case Difficult::EASY:
      return ExactEntry(chests.rewardsNormal, bossDie - 1, "rewardsNormal").collectibles;
    case Difficult::NORMAl:
      return ExactEntry(chests.rewardsHard, bossDie - 1, "rewardsHard").collectibles;
    case Difficult::HARD:
      return ExactEntry(chests.rewardsVeryHard, bossDie - 1, "rewardsVeryHard").collectibles;
  }
  return {};
}

std::string SDataFactory::GetDescriptionBuff(int index) const {
  return ExactEntry(tables_->buffDescription.descriptions, index, "challenge_buff_description");
}
std::string SDataFactory::GetDescriptionNeff(int index) const {
  return ExactEntry(tables_->neffDescription.descriptions, index, "challenge_neff_description");
}

// Only coins grow with the chapter: chapter 1 adds nothing and chapter 3 adds 2000. The sum goes
// to a local copy, so the table keeps its base amount.
std::optional<Collectible> SDataFactory::GetChapterChestReward(int minutes, int chapter) const {
  const ChapterChestConfig& chest = tables_->chapterChestConfig;
  std::optional<Collectible> reward = AtThreshold(chest.surviveMinutes, std::max(minutes, 0), chest.rewards);
  if (reward && reward->id == CollectibleType::Coin) reward->amount += (chapter - 1) * kChestCoinsPerChapter;
  return reward;
}

int SDataFactory::GetChapterChestFinishChapterMinutes() const {
  return tables_->chapterChestConfig.surviveMinutes.back();
}

int SDataFactory::GetNextSurviveMinutes(int currentMinutes) const {
  return GetNextSurviveMinutes(currentMinutes, tables_->chapterChestConfig.surviveMinutes);
}

// Finds the first milestone strictly later than `currentMinutes`, and wraps to the first past the
// end: in 5, 10, 30, minute 5 gives 10 and minute 30 gives 5.
int SDataFactory::GetNextSurviveMinutes(int currentMinutes, const std::vector<int>& surviveMinutes) {
  const auto next = std::ranges::upper_bound(surviveMinutes, currentMinutes);
  return next != surviveMinutes.end() ? *next : EntryAt(surviveMinutes, 0);
}

// Keeps the milestones up to and including `lastMinute`, then adds the win: with 5, 10, 15 and a
// last minute of 12, the result is 5, 10, 30.
std::vector<int> SDataFactory::GetNewSurviveMinutes(int lastMinute) const {
  const std::vector<int>& all = tables_->chapterChestConfig.surviveMinutes;
  std::vector<int> milestones(all.begin(), std::ranges::upper_bound(all, lastMinute));
  milestones.push_back(kWinMilestone);
  return milestones;
}

int SDataFactory::MakeChapterChestRewardID(int chapter, int minutes) {
  return chapter * kMilestoneIdsPerChapter + minutes;
}
std::array<int, 2> SDataFactory::ResolveChapterChestRewardID(int id) {
  return {id / kMilestoneIdsPerChapter, id % kMilestoneIdsPerChapter};
}
int SDataFactory::GetFirstChapterChestRewardID() const {
  return MakeChapterChestRewardID(1, tables_->chapterChestConfig.surviveMinutes.front());
}

// An id of 0 means that no chest came before. If the table is 5, 10, 30 and a chapter lasts 15
// minutes, 100010 leads to 100030, and that to 200005.
int SDataFactory::GetNextChapterChestRewardId(int currentID) const {
  if (currentID == 0) return GetFirstChapterChestRewardID();
  auto [chapter, minutes] = ResolveChapterChestRewardID(currentID);
  // Moving to the next chapter relies on the wrap in GetNextSurviveMinutes to restart at its first
  // milestone. The two agree while the table's last milestone equals `kWinMilestone`.
  if (minutes >= GetChapterChestFinishChapterMinutes()) ++chapter;
  // Uses the length of the chapter just moved to, cut to whole minutes: 899 seconds count as 14.
  const std::vector<int> milestones = GetNewSurviveMinutes(GetChapterLength(chapter) / 60);
  return MakeChapterChestRewardID(chapter, GetNextSurviveMinutes(minutes, milestones));
}

}  // namespace quarnix
