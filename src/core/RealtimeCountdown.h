#pragma once

#include <chrono>
#include <optional>

#include "core/ClassInstanceCore.h"

namespace quarnix {

/// Counts down to an instant of the wall clock, paused or not. All countdowns stop when a run starts.
class RealtimeCountdown : public ClassInstanceCore {
 public:
  using Span = std::chrono::duration<double>;

  Callback<Span> OnEverySecondCount;
  Callback<> OnCountdownEnd;
  /// A wait's start that lay later than now has been taken as now. The owner keeps the new start, so that a
  /// later count does not begin the wait again.
  Callback<LocalTime> OnStartMoved;

  explicit RealtimeCountdown(float delayInSeconds = 1) : tickSeconds_(delayInSeconds) {}

  /// Replaces a count that is still running. The first tick, or the end, comes inside this call.
  void StartCountdown(LocalTime countTo);
  /// Counts down to a moment of the wall clock, such as a midnight, that ends a span begun at `since`: a
  /// clock set back does not end it early, and one set back before `since` has left the span, which is then
  /// over.
  void StartDeadline(LocalTime since, LocalTime countTo);
  /// Counts down what is left of a wait of `period` that began at `start`. Where the clock has gone back
  /// since, so that the start lies later than now, the wait begins now, here or at any tick: it never shows
  /// or lasts longer than its period, and nothing is paid for the time that the clock skipped.
  void StartWait(LocalTime start, Span period);
  void StopCountdown();

  bool IsCounting() const { return isCounting_; }
  LocalTime EndTime() const { return endTime_; }
  /// As of the last tick.
  Span RemainingTime() const { return remainingTime_; }

 private:
  void Start(LocalTime end, std::optional<Span> period, std::optional<LocalTime> since = std::nullopt);
  /// Moves the end to no later than a period from now.
  Span Remaining();
  /// As of the last tick. A wait ends with less than a whole second left, a moment once it has come.
  bool IsLeft() const;
  Routine Count(int start);

  float tickSeconds_;
  LocalTime endTime_;
  /// Of a wait; none for a countdown to a set instant.
  std::optional<Span> period_;
  /// Of a deadline.
  std::optional<LocalTime> since_;
  Span remainingTime_{};
  bool isCounting_ = false;
  /// Rises with every start and stop. A callback may do either before a handle to the routine could be
  /// stored.
  int starts_ = 0;
};

}  // namespace quarnix
