#include "data/save/SaveRepair.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "battle/arena/ThemeController.h"
#include "data/config/Tables.h"
#include "data/save/GameData.h"
#include "engine/Log.h"

namespace quarnix {
namespace {

constexpr std::size_t kDailyChallengeCards = 4;
/// Far past the last chapter, and low enough that the next chapter's ids still fit an int.
constexpr int kHighestMilestoneId = 1'000'000'000;

template <class Enum>
bool IsBetween(Enum value, Enum first, Enum last) {
  return value >= first && value <= last;
}

/// Holds a number between its bounds, and tells of a change.
void Bound(int& value, int least, int most, std::string_view field) {
  const int bounded = std::clamp(value, least, std::max(least, most));
  if (bounded == value) return;
  Log("The save's {} is {}, and takes {}", field, value, bounded);
  value = bounded;
}

/// The ceiling is far beyond any play, and leaves room to count on and to multiply.
void RepairCount(int& count, int least, std::string_view field) { Bound(count, least, 1'000'000, field); }

void RepairBalances(auto& collectibles, std::string_view list) {
  for (Collectible& balance : collectibles) {
    Bound(balance.amount, 0, kMostBalance, fmt::format("{} of currency {}", list, ToInt(balance.id)));
  }
}

template <class List>
void Lengthen(List& list, std::size_t length, typename List::value_type filler) {
  if (list.size() < length) list.resize(length, filler);
}

bool HasCategory(const EquipmentBlueprint& blueprint) {
  return IsBetween(blueprint.category, EquipmentCategory::Weapon, EquipmentCategory::Shoes);
}

void RepairLockState(LockState& state) {
  if (!IsBetween(state, LockState::Unlocked, LockState::NotAvailableYet)) state = LockState::NotAvailableYet;
}

void RepairLockStates(std::vector<LockState>& states, std::size_t length) {
  Lengthen(states, length, LockState::NotAvailableYet);
  std::ranges::for_each(states, RepairLockState);
}

/// Moves the first collectible of that type to `place`, or puts an empty one there.
void PinCollectible(std::vector<Collectible>& collectibles, CollectibleType type, std::ptrdiff_t place) {
  const auto pinned = collectibles.begin() + place;
  const auto found = std::ranges::find(pinned, collectibles.end(), type, &Collectible::id);
  if (found == collectibles.end()) {
    collectibles.emplace(pinned, type, 0);
  } else {
    std::rotate(pinned, found, found + 1);
  }
}

void RepairRun(GameStateData& run, const SaveBounds& bounds) {
  // A run holds each skill once, at its level.
  std::set<SkillType> held;
  const std::size_t skills = run.skillDatas.size();
  std::erase_if(run.skillDatas, [&held](const SkillData& skill) {
    return !std::ranges::binary_search(kSkillTypes, skill.skillType) || !held.insert(skill.skillType).second;
  });
  if (run.skillDatas.size() < skills)
    Log("The run's {} skills that are unknown or held twice are left out", skills - run.skillDatas.size());
  for (SkillData& skill : run.skillDatas) skill.level = std::clamp(skill.level, 0, kMaxSkillLevel + 1);
  RepairCount(run.playerLevel, 1, "run's playerLevel");
  Bound(run.currentChapter, 0, bounds.mostChapter, "run's currentChapter");
  // The home screen points a run that is over at the next chapter, so the bound is that of every chapter. A
  // run resumes at the end of its own at the latest.
  Bound(run.currentTotalSeconds, 0, bounds.mostRunSeconds, "run's currentTotalSeconds");
  // -1 stands for none.
  for (const auto& [index, field] : {std::pair{&run.currentTimelineIndex, "currentTimelineIndex"},
                                     {&run.currentTimelineIndex3, "currentTimelineIndex3"},
                                     {&run.trialLevel, "trialLevel"}}) {
    RepairCount(*index, -1, fmt::format("run's {}", field));
  }
  Bound(run.numberOfAliensSpawned, 0, bounds.mostAliensPerSpawn, "run's numberOfAliensSpawned");
  for (const auto& [count, field] : {std::pair{&run.dieTime, "dieTime"},
                                     {&run.totalDefeatedAliens, "totalDefeatedAliens"},
                                     {&run.totalDefeatedBosses, "totalDefeatedBosses"},
                                     {&run.numberOfRefreshTime, "numberOfRefreshTime"},
                                     {&run.numberOfRefreshAds, "numberOfRefreshAds"}}) {
    RepairCount(*count, 0, fmt::format("run's {}", field));
  }

  std::erase(run.reward.equipments, nullptr);
  std::erase(run.reward.blueprints, nullptr);
  PinCollectible(run.reward.collectibles, CollectibleType::Coin, 0);
  PinCollectible(run.reward.collectibles, CollectibleType::UserExp, 1);
  RepairBalances(run.reward.collectibles, "run's reward");
  std::erase_if(run.reward.equipments, [](const auto& item) {
    if (IsKnownKind(*item)) return false;
    Log("The run's reward loses an item of the unknown kind {}", ToInt(item->type));
    return true;
  });
  for (const auto& item : run.reward.equipments) RepairItem(*item);
  std::erase_if(run.reward.blueprints, [](const auto& blueprint) {
    if (HasCategory(*blueprint)) return false;
    Log("The run's reward loses blueprints of no category {}", ToInt(blueprint->category));
    return true;
  });
  for (const auto& blueprint : run.reward.blueprints) {
    Bound(blueprint->amount, 0, kMostBalance, "run's reward of blueprints");
  }
}

void RepairProgress(GameData& data, const SaveBounds& bounds) {
  RepairBalances(data.collectibles, "balance");
  Bound(data.unstartedRunEnegy, 0, kMostBalance, "unstartedRunEnegy");
  Bound(data.playerData.level, 1, bounds.mostUserLevel, "playerData.level");
  Bound(data.lastestUnlockedChapter, 1, bounds.mostChapter, "lastestUnlockedChapter");
  RepairCount(data.lastestUnlockedTrial, 1, "lastestUnlockedTrial");
  // The talents' slots, of which -1 stands for none.
  for (const auto& [slot, field] :
       {std::pair{&data.talentData.lastestAvailableTalentIndex, "lastestAvailableTalentIndex"},
        {&data.talentData.lastestAvailableSpecialIndex, "lastestAvailableSpecialIndex"}}) {
    Bound(*slot, -1, bounds.talentSlots - 1, field);
  }
  OfflineEarningData& offline = data.offlineEarningData;
  for (const auto& [count, field] :
       {std::pair{&data.numberOfPlayTime, "numberOfPlayTime"},
        {&data.numberOfPlayChapter1Time, "numberOfPlayChapter1Time"},
        {&data.playerData.numberOfAdsWatched, "numberOfAdsWatched"},
        {&data.talentData.lastestUnlockedTalentIndex, "lastestUnlockedTalentIndex"},
        {&data.dailyRewardData.loginTime, "loginTime"},
        {&data.dailyRewardData.lastestUnlockedChestDay, "lastestUnlockedChestDay"},
        {&offline.loginTimeQuickEarn, "loginTimeQuickEarn"},
        {&offline.numberCompleteOfflineEarn, "numberCompleteOfflineEarn"},
        {&offline.numberOfQuickEarnAds, "numberOfQuickEarnAds"},
        {&offline.numberOfQuickEarnEnergy, "numberOfQuickEarnEnergy"}}) {
    RepairCount(*count, 0, field);
  }
  ChapterChestData& chests = data.chapterChestData;
  for (int* id : {&chests.lastestClaimedReward, &chests.lastestAvailableReward}) {
    *id = std::clamp(*id, 0, kHighestMilestoneId);
  }
  for (int& level : data.achievementData.levelReward) RepairCount(level, 1, "achievement's levelReward");
  for (int& progress : data.achievementData.currentNumberProgressAchievement) {
    Bound(progress, 0, kMostBalance, "achievement's progress");
  }
  RepairLockStates(data.stateDailyQuest, kDailyQuestCount);
  RepairLockStates(data.stateAchievement, kAchievementCount);

  auto& functions = data.functionLockSateData;
  std::erase_if(functions.lockStates, [](const FunctionState& state) {
    return !IsBetween(state.id, FunctionType::Hero, FunctionType::LimitedOffer);
  });
  for (FunctionState& state : functions.lockStates) RepairLockState(state.lockState);
  // Without its main tab the home screen has no play button.
  functions.GetFunctionState(FunctionType::Main) = FunctionLockSateData().lockStates.front();
}

bool IsChallengeCard(TypeChallenge card) {
  const bool isAgainstPlayer =
      IsBetween(card, TypeChallenge::BUFF_HEALTH_ALIEN, TypeChallenge::NO_CHEST_WITH_BOSS);
  return isAgainstPlayer ? ToInt(card) % ToInt(TypeChallenge::BUFF_HEALTH_ALIEN) == 0
                         : IsBetween(card, TypeChallenge::BUFF_DAMAGE, TypeChallenge::BUFF_SKILL_LEVEL_UP);
}

void RepairChallenge(GameData& data) {
  data.currentChallengeDifficult =
      std::clamp(data.currentChallengeDifficult, Difficult::EASY, Difficult::HARD);
  // Today's is -1 until a run locks it.
  data.currentChallengeDifficultToDay =
      std::clamp(data.currentChallengeDifficultToDay, Difficult{-1}, Difficult::HARD);
  RepairCount(data.currentBossChallengeDieToDay, 0, "currentBossChallengeDieToDay");
  RepairCount(data.currentRewardsToday, 0, "currentRewardsToday");
  // With no cards, the day's cards are drawn again.
  auto& cards = data.challengesDaily;
  if (cards.size() != kDailyChallengeCards || !std::ranges::all_of(cards, IsChallengeCard)) cards.clear();
}

/// An offer that names no real goods goes back to the default one. A price is taken from a balance, so a
/// negative one would pay the buyer.
void RepairShop(ShopData& shop) {
  for (DailyEquipmentData& offer : shop.dailyEquipmentDatas) {
    if (!std::ranges::binary_search(kEquipmentTypes, offer.equipment->type)) offer = {};
    RepairItem(*offer.equipment);
    Bound(offer.price, 0, kMostBalance, "daily shop's price");
  }
  for (DailyBlueprintData& offer : shop.dailyBlueprintDatas) {
    if (!HasCategory(*offer.blueprint)) offer = {};
    Bound(offer.price, 0, kMostBalance, "daily shop's price");
  }
  OfferState& state = shop.limitedTimeOfferData.currentOffetState;
  if (state != OfferState::Cooldown) state = OfferState::WaitToReopen;
}

void RepairPassClaims(ReceiveData& claims) {
  if (claims.rewardFree.empty() || claims.rewardGold.empty() || claims.rewardDiamond.empty()) claims = {};
  for (auto* track : {&claims.rewardFree, &claims.rewardGold, &claims.rewardDiamond}) {
    Lengthen(*track, kMaxPassLevels, false);
  }
}

}  // namespace

SaveBounds SaveBounds::Of(const Tables& tables) {
  // Past the table's end each level costs its last price, and no balance of experience buys more than this.
  const std::vector<int>& prices = tables.userLevelConfig.expPerLevel;
  const int levelsPastTable = prices.empty() ? 0 : kMostBalance / std::max(prices.back(), 1);
  SaveBounds bounds{.mostUserLevel = std::max(int(prices.size()), 1) + levelsPastTable,
                    .mostChapter = std::max(int(tables.chapterConfigCollection.chapterConfigs.size()),
                                            ThemeController::kChallengeChapter + 1),
                    .mostRunSeconds = 0,
                    .talentSlots = int(tables.talentConfigData.talentCollection.size())};
  for (const auto& chapter : tables.chapterConfigCollection.chapterConfigs) {
    if (!chapter.timeLine.empty())
      bounds.mostRunSeconds = std::max(bounds.mostRunSeconds, chapter.timeLine.back());
    for (const int aliens : chapter.numberOfAliens)
      bounds.mostAliensPerSpawn = std::max(bounds.mostAliensPerSpawn, aliens);
  }
  return bounds;
}

void RepairSave(GameData& data, const SaveBounds& bounds) {
  data.equipments.Repair();
  RepairRun(*data.gameStateData, bounds);
  RepairProgress(data, bounds);
  RepairChallenge(data);
  RepairShop(data.shopData);
  RepairCount(data.passData.levelRoyalPass, 0, "levelRoyalPass");
  RepairPassClaims(data.passData.receiveData);
  for (int* gems : {&data.piggyBankData.currentAccumulatedGem, &data.piggyBankData.previousAccumulateGem}) {
    Bound(*gems, 0, kMostBalance, "piggy bank's gems");
  }
  PiggySize& size = data.piggyBankData.currentPiggySize;
  size = std::clamp(size, PiggySize::M, PiggySize::XXL);
}

}  // namespace quarnix
