#include "core/RealtimeCountdown.h"

#include "core/GameEvent.h"

namespace quarnix {

void RealtimeCountdown::StartCountdown(LocalTime countTo) {
  if (starts_ == 0) Events().StopAllRealtimeCountdown.Add(this, &RealtimeCountdown::StopCountdown);
  endTime_ = countTo;
  remainingTime_ = endTime_ - Now();
  isCounting_ = true;
  StartCoroutine(Count(++starts_));
}

void RealtimeCountdown::StopCountdown() {
  if (std::exchange(isCounting_, false)) ++starts_;
}

Routine RealtimeCountdown::Count(int start) {
  while (remainingTime_ >= std::chrono::seconds(1)) {
    remainingTime_ = endTime_ - Now();
    const Wait tick = RealSeconds(tickSeconds_);
    // After a long stay in the background the instant may lie far behind.
    OnEverySecondCount(std::max(remainingTime_, Span::zero()));
    co_yield tick;
    if (start != starts_) co_return;
  }
  isCounting_ = false;
  OnCountdownEnd();
}

}  // namespace quarnix
