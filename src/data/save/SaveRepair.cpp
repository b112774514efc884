/*
 * Mends a save in place, one area after another: equipment, the run, progress, challenge cards,
 * shop and pass claims. Short lists are lengthened, and unknown ids are dropped or give way to a
 * default. The codec runs the whole repair again after each shortening, so every step must also
 * cope with data that it has already mended.
 */
#include "data/save/SaveRepair.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "data/save/GameData.h"
#include "engine/Log.h"

namespace quarnix {
namespace {

constexpr std::size_t kDailyChallengeCards = 4;

template <class Enum>
bool IsBetween(Enum value, Enum first, Enum last) {
  return value >= first && value <= last;
}

template <class List>
void Lengthen(List& list, std::size_t length, typename List::value_type filler) {
  // Only grows the list. Entries past `length` stay.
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
  // The list must already hold `place` entries, which is why Coin is pinned at 0 before UserExp at
  // 1. The search starts at `place`, so entries pinned earlier are not moved. An empty list
  // becomes Coin 0, UserExp 0; a list of UserExp, Coin becomes Coin, UserExp, and the rest keep
  // their order.
  const auto pinned = collectibles.begin() + place;
  const auto found = std::ranges::find(pinned, collectibles.end(), type, &Collectible::id);
  if (found == collectibles.end()) {
    collectibles.emplace(pinned, type, 0);
  } else {
    std::rotate(pinned, found, found + 1);
  }
}

void RepairRun(GameStateData& run) {
  // A run holds each skill once, at its level.
  std::set<SkillType> held;
  const std::size_t skills = run.skillDatas.size();
  // Of two entries for one skill the first stays, whatever their levels, because the second
  // `insert` fails. The binary search needs `kSkillTypes` to be sorted.
  std::erase_if(run.skillDatas, [&held](const SkillData& skill) {
    return !std::ranges::binary_search(kSkillTypes, skill.skillType) || !held.insert(skill.skillType).second;
  });
  if (run.skillDatas.size() < skills)
    Log("The run's {} skills that are unknown or held twice are left out", skills - run.skillDatas.size());
  // Nulls go first, since the checks and `RepairItem` below dereference every entry.
  std::erase(run.reward.equipments, nullptr);
  std::erase(run.reward.blueprints, nullptr);
  PinCollectible(run.reward.collectibles, CollectibleType::Coin, 0);
  PinCollectible(run.reward.collectibles, CollectibleType::UserExp, 1);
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
}

void RepairProgress(GameData& data) {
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
  // Cards from BUFF_HEALTH_ALIEN on count in steps of that card's own number: once, twice, three
  // times it and so on, up to NO_CHEST_WITH_BOSS. Numbers in between are no cards. The other cards
  // need only lie within their range.
  const bool isAgainstPlayer =
      IsBetween(card, TypeChallenge::BUFF_HEALTH_ALIEN, TypeChallenge::NO_CHEST_WITH_BOSS);
  return isAgainstPlayer ? ToInt(card) % ToInt(TypeChallenge::BUFF_HEALTH_ALIEN) == 0
                         : IsBetween(card, TypeChallenge::BUFF_DAMAGE, TypeChallenge::BUFF_SKILL_LEVEL_UP);
}

void RepairChallenge(GameData& data) {
  // With no cards, the day's cards are drawn again.
  auto& cards = data.challengesDaily;
  // One unknown card, or any number of cards but four, discards the whole set.
  if (cards.size() != kDailyChallengeCards || !std::ranges::all_of(cards, IsChallengeCard)) cards.clear();
}

/// An offer that names no real goods goes back to the default one.
void RepairShop(ShopData& shop) {
  for (DailyEquipmentData& offer : shop.dailyEquipmentDatas) {
    // The whole offer is replaced, price included, so a price saved for other goods cannot stick
    // to the default item, which costs 160 again.
    if (!std::ranges::binary_search(kEquipmentTypes, offer.equipment->type)) offer = {};
    RepairItem(*offer.equipment);
  }
  for (DailyBlueprintData& offer : shop.dailyBlueprintDatas) {
    if (!HasCategory(*offer.blueprint)) offer = {};
  }
  OfferState& state = shop.limitedTimeOfferData.currentOffetState;
  // Only a cooldown survives the read. Any other state, known or not, becomes WaitToReopen.
  if (state != OfferState::Cooldown) state = OfferState::WaitToReopen;
}

void RepairPassClaims(ReceiveData& claims) {
  // One empty track resets all three, so claims in the other two are forgotten as well. Tracks
  // that are merely short keep their claims: one of 30 entries gains 20 unclaimed ones.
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
  RepairPassClaims(data.passData.receiveData);
}

}  // namespace quarnix
