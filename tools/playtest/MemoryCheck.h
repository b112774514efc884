#pragma once

#include <cstdint>
#include <string>

namespace quarnix {

class Playtest;

/// The bytes of heap in use on the home screen.
struct MemoryReport {
  int loads = 0;
  std::int64_t atFirst = 0, halfway = 0, atLast = 0;

  /// Caches fill during the first half, so only the second counts.
  bool IsFlat() const;
  std::string ToJson() const;
};

/// Launches the game, and goes so many times from the home screen through a moment of battle and back.
MemoryReport MeasureMemory(Playtest& game, int loads);

}  // namespace quarnix
