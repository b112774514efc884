/*
 * Once per second of game time, compares the active aliens with a minimum and raises an event when
 * they are at or under it. The minimum comes from a table loaded at creation.
 */
#include "battle/spawning/SAlienFiller.h"

#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameStateData.h"

namespace quarnix {
namespace {

constexpr double kDelayCheckingBySecond = 1;

}  // namespace

void SAlienFiller::UpdateMinimumNumber(int minutes) {
  const auto pair = std::ranges::find_if(numberOfAliensByMinutes_, [minutes](const std::vector<int>& entry) {
    // The minute must match exactly: with entries {0, 10} and {2, 30}, minute 1 finds nothing and
    // 10 stays.
    return entry.size() >= 2 && entry[0] == minutes;
  });
  if (pair != numberOfAliensByMinutes_.end()) currentMinimumNumber_ = (*pair)[1];
}

void SAlienFiller::OnCreated() {
  numberOfAliensByMinutes_ = DataFactory().GetMinimumNumberOfAliensByMinuteConfig();
  UpdateMinimumNumber(DataController().GetGameStateData()->currentTotalSeconds / 60);
}

void SAlienFiller::OnFrame() {
  const double now = GetTime().Now();
  if (now < timeValue_) return;
  timeValue_ = now + kDelayCheckingBySecond;
  if (GameInstance().numberOfActiveAliens <= currentMinimumNumber_) {
    OnNumberOfActiveAliensBelowThresold(currentMinimumNumber_);
  }
}

}  // namespace quarnix
