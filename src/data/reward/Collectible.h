#pragma once

#include <cstdint>
#include <vector>

#include "data/config/CollectibleType.h"
#include "data/json/Fields.h"
#include "data/reward/IReward.h"

namespace quarnix {

/// The most that a balance or a count of a reward may hold: far beyond any play, and low enough that two of
/// them add up within an int.
inline constexpr int kMostBalance = 1'000'000'000;
inline constexpr Range kBalances{0, kMostBalance};

/// A balance after a gain, or a spending, held between 0 and `kMostBalance`.
int AddedToBalance(int balance, std::int64_t amount);

/// An amount of a currency: a balance in the save, or a reward. It is a value, so a copy is a clone.
class Collectible : public IReward {
 public:
  Collectible() = default;
  Collectible(CollectibleType type, int count) : id(type), amount(count) {}

  std::string IDString() const override { return std::to_string(ID()); }
  int ID() const override { return ToInt(id); }
  int Amount() const override { return amount; }
  void SetAmount(int value) override { amount = value; }
  Picture GetIcon() const override;
  Picture GetBackground() const override;
  void Store() override;

  bool operator==(const Collectible& other) const { return id == other.id && amount == other.amount; }

  CollectibleType id{};
  int amount = 0;

  QUARNIX_FIELDS(id, amount)
  QUARNIX_RANGES(id, kWholeType, amount, kBalances)
};

/// The rewards of one entry of a table.
struct RewardCollection {
  std::vector<Collectible> collectibles;

  QUARNIX_FIELDS(collectibles)
};

/// The currencies of a new save.
using Collectibles = RewardCollection;

}  // namespace quarnix
