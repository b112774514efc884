#include "data/save/SaveRepair.h"

#include <algorithm>

#include "data/json/DataError.h"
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

/// The ceiling is far beyond any play, and leaves room to count on and to multiply.
void RepairCount(int& count, int least) { count = std::clamp(count, least, 1'000'000); }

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

void RepairRun(GameStateData& run) {
  std::erase_if(run.skillDatas, [](const SkillData& skill) {
    return !std::ranges::binary_search(kSkillTypes, skill.skillType);
  });
  for (SkillData& skill : run.skillDatas) skill.level = std::clamp(skill.level, 0, kMaxSkillLevel + 1);
  RepairCount(run.playerLevel, 1);
  for (int* count : {&run.currentTotalSeconds, &run.dieTime, &run.totalDefeatedAliens,
                     &run.totalDefeatedBosses, &run.numberOfRefreshTime, &run.numberOfRefreshAds}) {
    RepairCount(*count, 0);
  }

  PinCollectible(run.reward.collectibles, CollectibleType::Coin, 0);
  PinCollectible(run.reward.collectibles, CollectibleType::UserExp, 1);
  std::erase_if(run.reward.equipments, [](const auto& item) {
    if (IsKnownKind(*item)) return false;
    Log("The run's reward loses an item of the unknown kind {}", ToInt(item->type));
    return true;
  });
  for (const auto& item : run.reward.equipments) RepairItem(*item);
  for (const auto& blueprint : run.reward.blueprints) {
    if (!HasCategory(*blueprint))
      throw DataError("gameStateData.reward.blueprints", "holds one of no category");
  }
}

void RepairProgress(GameData& data) {
  RepairCount(data.playerData.level, 1);
  RepairCount(data.lastestUnlockedChapter, 0);
  RepairCount(data.lastestUnlockedTrial, 1);
  RepairCount(data.talentData.lastestAvailableTalentIndex, -1);
  RepairCount(data.talentData.lastestAvailableSpecialIndex, -1);
  OfflineEarningData& offline = data.offlineEarningData;
  for (int* count : {&data.numberOfPlayTime, &data.numberOfPlayChapter1Time,
                     &data.playerData.numberOfAdsWatched, &data.talentData.lastestUnlockedTalentIndex,
                     &data.dailyRewardData.loginTime, &data.dailyRewardData.lastestUnlockedChestDay,
                     &offline.loginTimeQuickEarn, &offline.numberCompleteOfflineEarn,
                     &offline.numberOfQuickEarnAds, &offline.numberOfQuickEarnEnergy}) {
    RepairCount(*count, 0);
  }
  ChapterChestData& chests = data.chapterChestData;
  for (int* id : {&chests.lastestClaimedReward, &chests.lastestAvailableReward}) {
    *id = std::clamp(*id, 0, kHighestMilestoneId);
  }
  for (int& level : data.achievementData.levelReward) RepairCount(level, 1);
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
  RepairCount(data.currentBossChallengeDieToDay, 0);
  RepairCount(data.currentRewardsToday, 0);
  // With no cards, the day's cards are drawn again.
  auto& cards = data.challengesDaily;
  if (cards.size() != kDailyChallengeCards || !std::ranges::all_of(cards, IsChallengeCard)) cards.clear();
}

/// An offer that names no real goods goes back to the default one.
void RepairShop(ShopData& shop) {
  for (DailyEquipmentData& offer : shop.dailyEquipmentDatas) {
    if (!std::ranges::binary_search(kEquipmentTypes, offer.equipment->type)) offer = {};
    RepairItem(*offer.equipment);
  }
  for (DailyBlueprintData& offer : shop.dailyBlueprintDatas) {
    if (!HasCategory(*offer.blueprint)) offer = {};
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

void RepairSave(GameData& data) {
  data.equipments.Repair();
  RepairRun(*data.gameStateData);
  RepairProgress(data);
  RepairChallenge(data);
  RepairShop(data.shopData);
  RepairCount(data.passData.levelRoyalPass, 0);
  RepairPassClaims(data.passData.receiveData);
  PiggySize& size = data.piggyBankData.currentPiggySize;
  size = std::clamp(size, PiggySize::M, PiggySize::XXL);
}

}  // namespace quarnix
