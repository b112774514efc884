#pragma once

#include "engine/ports/Clock.h"

namespace quarnix {

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
 public:
  /// Not zero, so that mistaking one wall clock for the other shows.
  static constexpr std::chrono::hours kZoneOffset{2};

  /// Lets time pass on both clocks.
  void Advance(double seconds) { seconds_ += seconds; }
  /// Moves the wall clock alone, as a player would in the system's settings.
  void SetLocalNow(LocalTime time) { start_ = time - Elapsed(); }

  double MonotonicSeconds() const override { return seconds_; }
  UtcTime UtcNow() const override { return UtcTime(LocalNow().time_since_epoch() - kZoneOffset); }
  LocalTime LocalNow() const override { return start_ + Elapsed(); }

 private:
  LocalTime::duration Elapsed() const {
    return std::chrono::round<LocalTime::duration>(std::chrono::duration<double>(seconds_));
  }

  double seconds_ = 0;
  LocalTime start_ = std::chrono::local_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9);
};

}  // namespace quarnix
