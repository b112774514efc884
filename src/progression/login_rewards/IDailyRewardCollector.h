#pragma once

#include <vector>

#include "data/reward/Collectible.h"

namespace quarnix {

/// Grants what a day box or a progress chest holds.
class IDailyRewardCollector {
 public:
  virtual void CollecRewards(const std::vector<Collectible>& rewards) = 0;

 protected:
  ~IDailyRewardCollector() = default;
};

}  // namespace quarnix
