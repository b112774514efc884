#pragma once

#include <chrono>

namespace quarnix {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
/// A date and time as the player's own clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since some moment in the past. It never steps back, whatever happens to the wall clock.
  virtual double MonotonicSeconds() const = 0;

  /// The wall clock, which the player can move in either direction.
  virtual UtcTime UtcNow() const = 0;
  virtual LocalTime LocalNow() const = 0;
};

}  // namespace quarnix
