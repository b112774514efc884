#pragma once

#include <string>
#include <vector>

#include "data/config/IntList.h"
#include "data/json/Fields.h"
#include "data/reward/Collectible.h"

namespace quarnix {

/// The tiers that a chest can give, and the percent chance of each.
struct ChestRate {
  std::vector<int> tier;
  std::vector<int> rate;

  QUARNIX_FIELDS(tier, rate)
};

struct GatchaChestConfig {
  /// By `ChestType`.
  std::vector<ChestRate> chestRate;

  QUARNIX_FIELDS(chestRate)
};

/// One entry for each `CoinPackType`. The prices are gems.
struct ShopConfig {
  std::vector<Collectible> coinPacks;
  std::vector<int> coinPackPrices;
  std::vector<int> addtionalCoinPerChapter;

  QUARNIX_FIELDS(coinPacks, coinPackPrices, addtionalCoinPerChapter)
};

struct ProductConfigData {
  std::string id;
  std::vector<Collectible> collectibles;

  QUARNIX_FIELDS(id, collectibles)
};

struct ProductConfigCollection {
  std::vector<ProductConfigData> products;

  QUARNIX_FIELDS(products)
};

struct PiggyBankConfig {
  /// For each `PiggySize`, the gems that it holds at least and at most.
  std::vector<IntList> gemRange;
  /// The minute from which each entry of `accumulatedGemMultipiler` holds.
  std::vector<int> surviveMinutes;
  std::vector<float> accumulatedGemMultipiler;

  QUARNIX_FIELDS(gemRange, surviveMinutes, accumulatedGemMultipiler)
};

/// Each track has one collectible for each level.
struct RoyalPassConfig {
  /// The ads to watch for one level.
  int numberVideoPerSecond = 0;
  RewardCollection rewardFree;
  RewardCollection rewardGold;
  RewardCollection rewardDiamond;

  QUARNIX_FIELDS(numberVideoPerSecond, rewardFree, rewardGold, rewardDiamond)
};

}  // namespace quarnix
