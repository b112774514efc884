/*
 * Reads the system's steady and wall clocks.
 */
#include "host/SystemClock.h"

#include <ctime>

namespace quarnix {

double SystemClock::MonotonicSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

UtcTime SystemClock::UtcNow() const {
  return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

LocalTime SystemClock::LocalNow() const {
  const UtcTime now = UtcNow();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  // Shifts the same instant by the zone's offset, daylight saving included: 12:00 UTC with 7200
  // seconds becomes 14:00.
  return LocalTime(now.time_since_epoch() + std::chrono::seconds(fields.tm_gmtoff));
}

}  // namespace quarnix
