/*
 * Reads the config tables behind `tables_` to tell what chests, coin packs, products, the piggy
 * bank and the royal pass give, cost or wait for. Lists and records come back by value, so a
 * caller may change its result without touching the tables. The product queries share one search
 * by id, but differ in what they answer when it finds nothing.
 */
#include <algorithm>
#include <numeric>

#include "data/SDataFactory.h"
#include "data/config/Lookup.h"
#include "data/config/Tables.h"
#include "data/reward/Reward.h"

namespace quarnix {
namespace {

// The pointer leads into the tables' own vector, so it lasts until that vector changes. The first
// of two equal ids wins.
const ProductConfigData* FindProduct(const Tables& tables, std::string_view id) {
  const auto& products = tables.productConfigCollection.products;
  const auto found = std::ranges::find(products, id, &ProductConfigData::id);
  return found != products.end() ? &*found : nullptr;
}

}  // namespace

ChestRate SDataFactory::GetChestRate(ChestType chestType) const {
  return EntryAt(tables_->gatchaChestConfig.chestRate, chestType);
}
std::vector<int> SDataFactory::GetRewards(ChestType chestType) const { return GetChestRate(chestType).tier; }

// Sums the rates in place on a copy: 50, 30 and 20 become 50, 80 and 100.
std::vector<int> SDataFactory::BuildGatchaRange(ChestType chestType) const {
  std::vector<int> totals = GetChestRate(chestType).rate;
  std::partial_sum(totals.begin(), totals.end(), totals.begin());
  return totals;
}

int SDataFactory::GetArmyCrateCooldownBySeconds() const {
  return tables_->gameplayConfig.armyCrateCooldownBySeconds;
}
int SDataFactory::GetEdpSupplyCooldownBySeconds() const {
  return tables_->gameplayConfig.edfSupplyCooldownBySeconds;
}

// `pack` is a copy, so the chapter bonus stays out of the table. A base of 100 with 20 per chapter
// gives 160 at chapter 3.
Collectible SDataFactory::GetCoinPack(CoinPackType type, int chapter) const {
  Collectible pack = EntryAt(tables_->shopConfig.coinPacks, type);
  pack.amount += chapter * EntryAt(tables_->shopConfig.addtionalCoinPerChapter, type);
  return pack;
}

int SDataFactory::GetCoinPackPrice(CoinPackType type) const {
  return EntryAt(tables_->shopConfig.coinPackPrices, type);
}
int SDataFactory::NumberOfDailyGemInDay() const { return tables_->gameplayConfig.numberOfDailyGemInDay; }
int SDataFactory::GetDailyGemCooldownBySeconds() const {
  return tables_->gameplayConfig.dailyGemCooldownBySeconds;
}
int SDataFactory::GetNumberOfFreeCoinsInDay() const { return tables_->gameplayConfig.numberOfFreeCoinInDay; }
int SDataFactory::GetFreeCoinCooldownBySeconds() const {
  return tables_->gameplayConfig.freeCoinCooldownBySeconds;
}

bool SDataFactory::HasProduct(std::string_view id) const { return FindProduct(*tables_, id) != nullptr; }

// An unknown id gets the first product's collectibles, so a caller that must tell the difference
// asks `HasProduct`.
std::vector<Collectible> SDataFactory::GetIAPProductByID(std::string_view id) const {
  const ProductConfigData* product = FindProduct(*tables_, id);
  return (product ? *product : tables_->productConfigCollection.products.front()).collectibles;
}

// An unknown id gives an empty reward here, not the first product.
Reward SDataFactory::GetPurchasedRewardsByID(std::string_view id) const {
  const ProductConfigData* product = FindProduct(*tables_, id);
  return product ? ConvertToRewardObject(product->collectibles) : Reward();
}

bool SDataFactory::IsLimitedTimeOfferEnable() const {
  return tables_->gameplayConfig.enableLimitedTimeOffer > 0;
}
std::chrono::seconds SDataFactory::GetLimitedTimeOfferCooldown() const {
  return std::chrono::seconds(tables_->gameplayConfig.limitedTimeOfferCooldownBySeconds);
}
int SDataFactory::GetLimitedTimeOfferDaysToReopen() const {
  return tables_->gameplayConfig.limitedTimeOfferReopenByDay;
}
std::vector<int> SDataFactory::GetGemRange(PiggySize piggySize) const {
  return EntryAt(tables_->piggyBankConfig.gemRange, piggySize);
}

float SDataFactory::GetGemMultipler(int minutes) const {
  const PiggyBankConfig& bank = tables_->piggyBankConfig;
  // Without a matching threshold the multiplier is 0, not 1.
  return AtThreshold(bank.surviveMinutes, minutes, bank.accumulatedGemMultipiler).value_or(0);
}

int SDataFactory::GetPiggyBankCooldown() const { return tables_->gameplayConfig.piggyBankCooldownByDay; }

// The result holds the free, gold and diamond rewards in that order, so callers can tell them
// apart by position.
std::vector<Collectible> SDataFactory::GetRoyalPassRewardByLevel(int level) const {
  const RoyalPassConfig& pass = tables_->royalPassConfig;
  return {ExactEntry(pass.rewardFree.collectibles, level, "rewardFree"),
          ExactEntry(pass.rewardGold.collectibles, level, "rewardGold"),
          ExactEntry(pass.rewardDiamond.collectibles, level, "rewardDiamond")};
}

int SDataFactory::GetNumberVideoPerSecond() const { return tables_->royalPassConfig.numberVideoPerSecond; }
// The free list alone sets the size, though `GetRoyalPassRewardByLevel` reads all three lists at
// the same level.
int SDataFactory::GetSizeRewardPass() const {
  return static_cast<int>(tables_->royalPassConfig.rewardFree.collectibles.size());
}

}  // namespace quarnix
