#pragma once

namespace quarnix {

/// Aborts the process if it computes for far too long between two feedings. It counts processor time, so a
/// busy machine does not set it off.
class Watchdog {
 public:
  Watchdog();
  Watchdog(const Watchdog&) = delete;
  ~Watchdog();

  void Feed();
};

}  // namespace quarnix
