/*
 * A clock over the system's own, whose monotonic seconds count from the making of the object.
 */
#pragma once

#include "engine/ports/Clock.h"

namespace quarnix {

class SystemClock final : public Clock {
 public:
  double MonotonicSeconds() const override;
  UtcTime UtcNow() const override;
  LocalTime LocalNow() const override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace quarnix
