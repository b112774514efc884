/*
 * Rolls the tier and type of each chest item, forcing an Epic one when epic chests have gone too
 * long without. Draw picks the tiers through PickReward, and for epic chests ValidateEpicChestTier
 * then corrects them against a counter in the saved game data.
 */
#include "shop/chests/GatchaChest.h"

#include <limits>

#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/save/GameData.h"
#include "shop/ShopSteps.h"

namespace quarnix {

GatchaChest::GatchaChest()
    : random_(std::uint64_t(RulesRandom().Range(0, std::numeric_limits<int>::max()))) {}

int GatchaChest::PickReward(const std::vector<int>& gatchaRange, const std::vector<int>& reward) {
  const int roll = RulesRandom().Range(1, 101);
  // Finds the first running total not below the roll. With totals {60, 90}, a roll of 60 takes the
  // first tier, 61 the second, and 95 lies past the end and falls back to the second.
  const auto band = std::ranges::lower_bound(gatchaRange, roll) - gatchaRange.begin();
  return EntryAt(reward, std::min(band, std::ssize(gatchaRange) - 1));
}

EquipmentList GatchaChest::Draw(ChestType chest, int amount) {
  const std::vector<int> gatchaRange = DataFactory().BuildGatchaRange(chest);
  const std::vector<int> tiers = DataFactory().GetRewards(chest);
  EquipmentList items;
  for (int i = 0; i < amount; ++i) {
    int tier = PickReward(gatchaRange, tiers);
    if (chest == ChestType::Epic) tier = ValidateEpicChestTier(tier);
    items.push_back(std::make_shared<Equipment>(PickEquipmentType(), 1, tier));
  }
  UpdateAchievementGetEquipment(amount);
  DataController().SaveData();
  return items;
}

int GatchaChest::ValidateEpicChestTier(int tier) {
  int& drawsWithoutEpic = DataController().GetGameData().gatchaChestData.epicChestOpenNumber;
  // The increment comes first in the test, so this draw is counted before the limit is checked.
  if (++drawsWithoutEpic < kPityDraws && tier != kEpicTier) return tier;
  drawsWithoutEpic = 0;
  UpdateAchievementGetEpicEquipment(1);
  return kEpicTier;
}

void GatchaChest::UpdateAchievementGetEquipment(int amount) {
  shop::ReportAchievement(AchievementType::GetEquipment, amount);
}

void GatchaChest::UpdateAchievementGetEpicEquipment(int amount) {
  shop::ReportAchievement(AchievementType::GetEpicEquipment, amount);
}

}  // namespace quarnix
