/*
 * Puts rewards into the save in memory, and finds their pictures, rarity, level cap and power.
 * Storing goes through the virtual `Store`: collectibles, blueprints and materials add to saved
 * counters, while equipment joins the bag as the very object. `FitToBag` must run before a reward
 * is shown or stored, so that both see the same items. Pictures, tables and the save come from
 * singletons, which must exist before these methods are called.
 */
#include "data/reward/Reward.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/BehaviourUtility.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/icons/IconManager.h"
#include "data/save/GameData.h"
#include "engine/Log.h"
#include "ui/Toast.h"

namespace quarnix {
namespace {

const IconManager& Icons() { return *SGameInstance::Instance()->iconManager; }
const EquipmentIconManager& EquipmentIcons() { return *SGameInstance::Instance()->equipmentIconManager; }
// A reference to the live save, so changes made through it need no writing back.
EquipmentCollection& Owned() { return SDataController::Instance()->GetGameData().equipments; }

void AddTo(int& balance, int amount) { balance = AddedToBalance(balance, amount); }

}  // namespace

// The sum is made in 64 bits, so two large ints cannot overflow before the clamp. A balance of
// 999,999,999 plus 5 stops at 1,000,000,000, and 3 minus 10 stops at 0.
int AddedToBalance(int balance, std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, 0, kMostBalance));
}

Picture Collectible::GetIcon() const { return Icons().GetCollectibleIcon(id); }
Picture Collectible::GetBackground() const { return Icons().GetCollectibleBackground(id); }
void Collectible::Store() { AddTo(SDataController::Instance()->GetCollectibleByType(id).amount, amount); }

std::string_view Equipment::GetEquipmentRarity(int tier) {
  constexpr std::string_view kFirstRarities[] = {"Normal", "Good", "Better"};
  // This check comes first, so that tier 0 or below never reaches the array index further down.
  if (tier < 1 || tier >= kGodTier) return "God";
  if (tier >= kLegendTier) return "Legend";
  // Tier 1 reads index 0. The array has three names, so `kEpicTier` must not exceed 4 unless names
  // are added.
  return tier >= kEpicTier ? "Epic" : kFirstRarities[tier - 1];
}

int Equipment::GetBaseTier() const {
  // Tiers outside Epic and Legend are their own base, which makes their sub tier 0. Two tiers
  // above `kEpicTier`, while still below `kLegendTier`, the base is `kEpicTier` and the sub tier
  // 2.
  if (tier < kEpicTier || tier >= kGodTier) return tier;
  return tier < kLegendTier ? kEpicTier : kLegendTier;
}

int Equipment::LevelCap(int tier) {
  constexpr int kNoCap = -1;
  const int cap = SDataFactory::Instance()->GetEquipmentMaxLevel(tier);
  // A table value of -1 gives 1000, 0 gives 1, and 5000 gives 1000.
  return cap == kNoCap ? kHighestLevel : std::clamp(cap, 1, kHighestLevel);
}

void Equipment::KeepInBounds() {
  tier = std::clamp(tier, 1, kGodTier);
  // Not the tier's cap: the remote tables, which may raise it, come after the save has been read.
  level = std::clamp(level, 1, kHighestLevel);
}

// Level 1 has the base power alone. With a base of 10 and 2 per upgrade, level 5 gives 10 + 2 * 4
// = 18.
float Equipment::GetPower() const {
  const SDataFactory& tables = *SDataFactory::Instance();
  return tables.GetBasePower(category, tier) +
         tables.GetUpgradePower(category, tier) * static_cast<float>(level - 1);
}

Picture Equipment::GetIcon() const { return EquipmentIcons().GetEquipmentIcon(type, tier); }
Picture Equipment::GetBackground() const { return EquipmentIcons().GetEquipmentBackground(tier); }
Picture Equipment::GetIconCategory() const { return EquipmentIcons().GetEquipmentCategoryIcon(category); }
Picture Equipment::GetBackgroundCategory() const { return EquipmentIcons().GetCategoryBackground(tier); }

void Equipment::Store() {
  if (!Owned().HasRoomFor(1)) {
    Log("The bag is full, and takes no item of kind {}", ToInt(type));
    return ShowFullBag();
  }
  StoreInTheirPlace();
}

void Equipment::StoreInTheirPlace() {
  KeepInBounds();
  // `shared_from_this` throws unless a `shared_ptr` already owns the item, so an item on the stack
  // cannot be stored.
  Owned().collection.push_back(shared_from_this());
}

void Equipment::Remove() {
  // The list may be the last owner, and must not destroy the item in the middle of this call.
  const std::shared_ptr<Equipment> self = weak_from_this().lock();
  // The worn items are searched first, and the bag only when nothing was erased there. Pointers
  // are compared, so an equal twin stays.
  if (std::erase(Owned().equiping, self) == 0) std::erase(Owned().collection, self);
}

std::string EquipmentBlueprint::IDString() const { return "2 " + std::to_string(ToInt(category)); }
Picture EquipmentBlueprint::GetIcon() const { return EquipmentIcons().GetBlueprintIcon(category); }
Picture EquipmentBlueprint::GetBackground() const {
  return Icons().GetCollectibleBackground(CollectibleType::ShoeBlueprint);
}
void EquipmentBlueprint::Store() { AddTo(Owned().Blueprint(category).amount, amount); }

Picture EquipmentMaterial::GetIcon() const { return EquipmentIcons().GetIconMaterial(category, tier); }
void EquipmentMaterial::Store() { AddTo(Owned().Material(category, tier).amount, amount); }
void EquipmentMaterial::Remove() { --Owned().Material(category, tier).amount; }

// The pointers are shared, not cloned, so storing the list puts this reward's own items into the
// bag.
RewardList Reward::ToDisplayableRewards() const {
  RewardList rewards = BehaviourUtility::ToIRewardList(collectibles);
  rewards.insert(rewards.end(), equipments.begin(), equipments.end());
  rewards.insert(rewards.end(), blueprints.begin(), blueprints.end());
  return rewards;
}

Reward Reward::Clone() const {
  Reward copy{collectibles, {}, {}};
  // Copying the pointers instead would let one item enter the bag twice when both rewards are
  // stored.
  for (const auto& item : equipments) copy.equipments.push_back(item->Clone());
  for (const auto& blueprint : blueprints) {
    copy.blueprints.push_back(std::make_shared<EquipmentBlueprint>(blueprint->category, blueprint->amount));
  }
  return copy;
}

// Keeps the items at the front: with five items and room for three, the last two are dropped.
// Collectibles and blueprints take no part.
void Reward::FitToBag() {
  std::size_t fit = 0;
  while (fit < equipments.size() && Owned().HasRoomFor(fit + 1)) ++fit;
  if (fit == equipments.size()) return;
  // Logged before the resize, while the size still tells how many items there were.
  Log("The bag is full, and takes {} of {} items", fit, equipments.size());
  equipments.resize(fit);
  ShowFullBag();
}

void CollectibleRewardResolver::ResolveRewards(const RewardList& rewards) const {
  for (const auto& reward : rewards) reward->Store();
}

}  // namespace quarnix
