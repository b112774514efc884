#pragma once

#include "core/ClassInstanceCore.h"

namespace quarnix {

/// The clock of a run. It ticks once a second of game time, the first time inside the call that starts it.
class TimeCounter : public ClassInstanceCore {
 public:
  /// The seconds within the minute, and then the total.
  Event<int> OnEverySecondsCountEvent, OnEveryTotalSecondsCountEvent;
  /// The new minute, at the end of the tick before it.
  Event<int> OnEveryMinutesCountEvent;
  /// The end comes one tick after the last second was reported.
  Event<> OnCounterStartEvent, OnCounterEndEvent;

  void StartCounting(int totalSeconds, int endSeconds);
  void StartCounting(int endSeconds) { StartCounting(0, endSeconds); }
  void StopCounting() { ++starts_; }
  void ContinueCounting() { StartCoroutine(Count(++starts_)); }

  /// The second that the next tick reports.
  int TotalSeconds() const { return totalSeconds_; }
  int Minutes() const { return totalSeconds_ / kSecondsPerMinute; }
  int Seconds() const { return totalSeconds_ % kSecondsPerMinute; }

 private:
  static constexpr int kSecondsPerMinute = 60;

  Routine Count(int start);

  int totalSeconds_ = 0, endSeconds_ = 0;
  /// Rises with every start and stop, so that even the very first tick can stop the clock.
  int starts_ = 0;
};

}  // namespace quarnix
