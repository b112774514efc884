#pragma once

#include <string_view>

#include "data/reward/IReward.h"

namespace quarnix {

class SRewardDisplayer;

/// Lists the rewards on the panel, reports their gems and coins as coming from `source`, stores them and
/// saves.
void GrantRewards(SRewardDisplayer& panel, const RewardList& rewards, std::string_view source);

}  // namespace quarnix
