#pragma once

#include <string>
#include <vector>

#include "data/config/IntList.h"
#include "data/json/Fields.h"

namespace quarnix {

/// The talent slots in the order of buying: a `TalentType` and its power, and in a special slot a
/// `TalentSpecialType` too.
struct TalentConfig {
  std::vector<IntList> talentCollection;
};

struct TalentConfigData : TalentConfig {
  std::vector<std::string> talentDescription;
  std::vector<std::string> specialTalentDescription;

  QUARNIX_FIELDS(talentCollection, talentDescription, specialTalentDescription)
};

struct TalentPriceConfig {
  /// Coins, by slot.
  std::vector<int> talentPrice;
  /// Tickets, by special type.
  std::vector<int> specialPrice;

  QUARNIX_FIELDS(talentPrice, specialPrice)
};

}  // namespace quarnix
