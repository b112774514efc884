#pragma once

#include <span>
#include <vector>

#include "data/config/SkillType.h"

/// The draws and the timing of the ring of boxes that a chest shows. Slots count round the ring from 0, and a
/// roll is from 1 to 100.
namespace quarnix::ChestRoulette {

/// A held skill that a chest can raise.
struct Prize {
  SkillType type = SkillType::None;
  int level = 0;
  bool canEvolve = false;
};

/// How many slots can be won when the prizes fill the ring over and over. They are the ring's first.
int CountCandidates(std::span<const Prize> prizes, int slots);

/// One, three or five, and never more than there are skills or candidates.
int SkillChestRewards(int roll, int skills, int candidates);
int CoinChestRewards(int roll);

/// The slots that win. Given the skill that each slot shows, three rewards avoid the first one's skill.
std::vector<int> GetRewardIndexs(int rewards, int candidates, std::span<const SkillType> shown = {});

/// A slot that shines, and the time until the next one does.
struct Step {
  int slot = 0;
  float seconds = 0;
};

/// The way of a single light that speeds up, laps the ring, and slows down from the slot that mirrors the
/// target until it comes to `stop`, which is not part of it.
std::vector<Step> PlanTrain(int slots, int start, int target, int stop);

}  // namespace quarnix::ChestRoulette
