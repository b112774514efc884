#include "core/RealtimeCountdown.h"

#include "core/GameEvent.h"

namespace quarnix {

void RealtimeCountdown::StartCountdown(LocalTime countTo) { Start(countTo, std::nullopt); }

void RealtimeCountdown::StartDeadline(LocalTime since, LocalTime countTo) {
  Start(countTo, std::nullopt, since);
}

void RealtimeCountdown::StartWait(LocalTime start, Span period) {
  Start(start + std::chrono::round<LocalTime::duration>(period), period);
}

void RealtimeCountdown::Start(LocalTime end, std::optional<Span> period, std::optional<LocalTime> since) {
  if (starts_ == 0) Events().StopAllRealtimeCountdown.Add(this, &RealtimeCountdown::StopCountdown);
  endTime_ = end;
  period_ = period;
  since_ = since;
  isCounting_ = true;
  const int start = ++starts_;
  remainingTime_ = Remaining();
  // The owner may have started or stopped it again when it heard of a moved start.
  if (start == starts_) StartCoroutine(Count(start));
}

void RealtimeCountdown::StopCountdown() {
  if (std::exchange(isCounting_, false)) ++starts_;
}

RealtimeCountdown::Span RealtimeCountdown::Remaining() {
  const LocalTime now = Now();
  if (period_ && endTime_ - now > *period_) {
    endTime_ = now + std::chrono::round<LocalTime::duration>(*period_);
    OnStartMoved(now);
  }
  if (since_ && now < *since_) return Span::zero();
  return endTime_ - now;
}

bool RealtimeCountdown::IsLeft() const {
  // A moment comes only once the clock reads it: in its last second the clock may yet go back, as the autumn
  // change does at midnight.
  return since_ ? remainingTime_ > Span::zero() : remainingTime_ >= std::chrono::seconds(1);
}

Routine RealtimeCountdown::Count(int start) {
  while (IsLeft()) {
    remainingTime_ = Remaining();
    if (start != starts_) co_return;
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
