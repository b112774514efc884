#pragma once

#include <vector>

#include "data/config/CollectibleType.h"
#include "data/json/Fields.h"
#include "data/reward/IReward.h"

namespace quarnix {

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
};

/// The rewards of one entry of a table.
struct RewardCollection {
  std::vector<Collectible> collectibles;

  QUARNIX_FIELDS(collectibles)
};

/// The currencies of a new save.
using Collectibles = RewardCollection;

}  // namespace quarnix
