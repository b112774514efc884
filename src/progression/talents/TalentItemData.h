#pragma once

#include <optional>

#include "core/ServiceAccess.h"
#include "data/config/ProgressionTypes.h"

namespace quarnix {

/// One slot of the talent column, and how it stands in the save. An available talent is one that is bought.
class TalentItemData : ServiceAccess {
 public:
  static constexpr int kSlotsPerLevel = 3;

  explicit TalentItemData(int slot = 0) : talentIndex(slot) {}

  /// The slot whose normal or special talent is bought next; none once that kind is all bought.
  static std::optional<TalentItemData> NextToBuy(bool isSpecial);

  TalentType Type() const;
  TalentSpecialType SpecialType() const;
  /// In coins, or for the special talent in tickets.
  int Price(bool isSpecial) const;
  bool IsAffordable(bool isSpecial) const;
  /// Whether it is this talent's turn, and the account level allows it.
  bool IsOnSale(bool isSpecial) const;

  bool IsTopRow() const;
  bool IsInsideSpecialRange() const;
  bool IsUnlocked() const;
  bool IsLastestUnlockedTalent() const;
  bool IsAvailable() const;
  bool IsTheLastestAvailable() const;
  bool IsSpecialAvailable() const;
  bool IsTheLastestSpecialAvailable() const;

  int talentIndex;
};

}  // namespace quarnix
