/*
 * Counts seconds in a coroutine that gives up once `starts_` has moved past its own number.
 */
#include "core/TimeCounter.h"

namespace quarnix {

void TimeCounter::StartCounting(int totalSeconds, int endSeconds) {
  totalSeconds_ = totalSeconds;
  endSeconds_ = endSeconds;
  ContinueCounting();
}

Routine TimeCounter::Count(int start) {
  OnCounterStartEvent();
  while (totalSeconds_ <= endSeconds_) {
    OnEverySecondsCountEvent(Seconds());
    OnEveryTotalSecondsCountEvent(totalSeconds_);
    ++totalSeconds_;
    if (Seconds() == 0) OnEveryMinutesCountEvent(Minutes());
    co_yield GameSeconds(1);
    // After a stop or restart during the wait, the old routine leaves without raising the end
    // event.
    if (start != starts_) co_return;
  }
  OnCounterEndEvent();
}

}  // namespace quarnix
