/*
 * Works out a chest's roulette: how many slots can win, how many rewards a roll earns, which slots
 * they are, and the timed steps that run round to the stop. The number of candidates bounds both
 * the rewards and the winning slots, so it has to be known first.
 */
#include "battle/chests/ChestRoulette.h"

#include <algorithm>
#include <numeric>

#include "core/BehaviourUtility.h"
#include "engine/math/Random.h"

namespace quarnix::ChestRoulette {
namespace {

// Reads shuffled slot numbers from the front, so no slot comes out twice. There must be at least
// three candidates.
std::vector<int> DrawThree(int candidates, std::span<const SkillType> shown) {
  std::vector<int> itemBoxeIndexs(static_cast<size_t>(candidates));
  std::iota(itemBoxeIndexs.begin(), itemBoxeIndexs.end(), 0);
  BehaviourUtility::Shuffle(itemBoxeIndexs);
  if (shown.empty()) return {itemBoxeIndexs[0], itemBoxeIndexs[1], itemBoxeIndexs[2]};

  // The first three slots show three skills, so neither search comes up empty.
  const SkillType first = shown[itemBoxeIndexs[0]], next = shown[itemBoxeIndexs[1]];
  const auto second = std::ranges::find_if(itemBoxeIndexs, [&](int slot) { return shown[slot] != first; });
  const auto third = std::find_if(second + 1, itemBoxeIndexs.end(),
                                  [&](int slot) { return shown[slot] != first && shown[slot] != next; });
  return {itemBoxeIndexs[0], *second, *third};
}

}  // namespace

int CountCandidates(std::span<const Prize> prizes, int slots) {
  const int count = int(prizes.size());
  if (count == 0) return slots;
  int candidates = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const Prize& prize = prizes[size_t(slot % count)];
    candidates += (slot < count && prize.canEvolve) || prize.level + slot % count < kMaxSkillLevel;
  }
  // The result is at least 1, so a single reward has a slot to draw.
  return std::max(candidates, 1);
}

int SkillChestRewards(int roll, int skills, int candidates) {
  // The roll sets no more than an upper bound: 95 with 6 skills and 4 candidates falls short of 5
  // rewards and gives 3.
  const int most = std::min(skills, candidates);
  if (roll > 90 && most >= 5) return 5;
  return roll > 50 && most >= 3 ? 3 : 1;
}

int CoinChestRewards(int roll) { return roll >= 90 ? 5 : 3; }

std::vector<int> GetRewardIndexs(int rewards, int candidates, std::span<const SkillType> shown) {
  if (rewards == 1) return {RulesRandom().Range(0, candidates)};
  if (rewards == 3) return DrawThree(candidates, shown);
  const int last = candidates - 1;
  // From five candidates up the head is at least 4, so head - 4 stays at 0 or above.
  const int head = RulesRandom().Range(std::min(5, last), last);
  return {head, head - 1, head - 2, head - 3, head - 4};
}

std::vector<Step> PlanTrain(int slots, int start, int target, int stop) {
  constexpr int kSpeedUpSteps = 9, kLaps = 4;
  constexpr float kFirstWait = 0.2f, kSpeedUp = 0.02f, kShinningTrainDelay = 0.03f;
  std::vector<Step> steps;
  int slot = start;
  const auto step = [&](float seconds) {
    // Records the present slot before moving on; the last slot is followed by 0.
    steps.push_back({std::exchange(slot, (slot + 1) % slots), seconds});
  };

  for (int i = 0; i < kSpeedUpSteps; ++i) step(kFirstWait - kSpeedUp * float(i));
  for (int i = 0; i < kLaps * slots; ++i) step(kShinningTrainDelay);
  while (slot != slots - 1 - target) step(kShinningTrainDelay);
  // With 10 slots, a target of 2 and a stop of 1, the fast run ends at slot 7, and slots 7, 8, 9
  // and 0 wait 0.03, 0.06, 0.09 and 0.12 seconds. The stop itself gets no step. Target and stop
  // must lie between 0 and slots - 1, or the loops would never end.
  for (int i = 1; slot != stop; ++i) step(kShinningTrainDelay * float(i));
  return steps;
}

}  // namespace quarnix::ChestRoulette
