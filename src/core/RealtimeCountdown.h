#pragma once

#include <chrono>

#include "core/ClassInstanceCore.h"

namespace quarnix {

/// Counts down to an instant of the wall clock, paused or not. All countdowns stop when a run starts.
class RealtimeCountdown : public ClassInstanceCore {
 public:
  using Span = std::chrono::duration<double>;

  Callback<Span> OnEverySecondCount;
  Callback<> OnCountdownEnd;

  explicit RealtimeCountdown(float delayInSeconds = 1) : tickSeconds_(delayInSeconds) {}

  /// Replaces a count that is still running. The first tick, or the end, comes inside this call.
  void StartCountdown(LocalTime countTo);
  void StopCountdown();

  bool IsCounting() const { return isCounting_; }
  LocalTime EndTime() const { return endTime_; }
  /// As of the last tick.
  Span RemainingTime() const { return remainingTime_; }

 private:
  Routine Count(int start);

  float tickSeconds_;
  LocalTime endTime_;
  Span remainingTime_{};
  bool isCounting_ = false;
  /// Rises with every start and stop. A callback may do either before a handle to the routine could be
  /// stored.
  int starts_ = 0;
};

}  // namespace quarnix
