#pragma once

#include <chrono>

#include "engine/ports/Clock.h"

namespace quarnix {

/// What the wall clock does to a wait that began at `begun`: it reads `to` from then on.
struct ClockMove {
  const char* name;
  LocalTime begun, to;
};

/// The playtest's first reading of the clock.
inline constexpr LocalTime kPlaytestStart{std::chrono::local_days{std::chrono::year{2027} / 3 / 1} +
                                          std::chrono::hours(9)};

/// The clock going back as it does with summer time, a journey, a new year set by hand and a flat battery,
/// and put right after a save that was played with it four years ahead.
inline constexpr ClockMove kClockMoves[] = {
    {"the clock an hour back", kPlaytestStart, kPlaytestStart - std::chrono::hours(1)},
    {"the clock a day back", kPlaytestStart, kPlaytestStart - std::chrono::days(1)},
    {"the clock a year back", kPlaytestStart, kPlaytestStart - std::chrono::days(365)},
    {"a save from four years ahead, the clock put right", kPlaytestStart + std::chrono::days(1461),
     kPlaytestStart},
    {"a clock in 1971", kPlaytestStart,
     LocalTime{std::chrono::local_days{std::chrono::year{1971} / 3 / 1} + std::chrono::hours(9)}},
};

}  // namespace quarnix
