/*
 * Runs coroutine routines, each up to its next wait, and decides when that wait is over. `Start`
 * and the two `Resume...` passes all end in `Resume`, which steps a coroutine once and records its
 * new wait in its entry. Stopping, finishing or losing the owner or host only makes an entry dead.
 * `Sweep` is the one place that removes entries, so indices stay valid while a pass or a routine
 * is running.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace quarnix {
namespace {

bool IsTimed(Wait::Kind kind) { return kind == Wait::Kind::GameSeconds || kind == Wait::Kind::RealSeconds; }
TimeBase BaseOf(Wait::Kind kind) { return kind == Wait::Kind::GameSeconds ? TimeBase::Game : TimeBase::Real; }

}  // namespace

bool RoutineHandle::IsRunning() const { return id_ != 0 && App().Routines().IsRunning(*this); }

void RoutineHandle::Stop() const {
  if (id_ != 0) App().Routines().Stop(*this);
}

// The first step runs inside this call, before the caller has the handle. An inactive host gives
// an empty handle and the routine never runs. The host's epoch is stored so that a later change of
// it ends the routine.
RoutineHandle RoutineScheduler::Start(Component& host, Owner owner, Routine routine) {
  if (!host.Object().IsActiveInHierarchy()) return {};
  const RoutineHandle handle(++lastId_);
  entries_.push_back({handle.id_, std::move(routine), host, host.routineEpoch_, std::move(owner)});
  Resume(entries_.size() - 1);
  return handle;
}

// Only marks the entry. A routine may stop itself in the middle of its own step, when its
// coroutine must not be destroyed.
void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* entry = Find(handle)) entry->ended = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  const Entry* entry = Find(handle);
  return entry && IsAlive(*entry);
}

void RoutineScheduler::ResumeDue() {
  // The count is taken first: routines started during the pass are appended behind it and have
  // already had their first step.
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (IsDue(entries_[i]) && IsAlive(entries_[i])) Resume(i);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (entries_[i].waiting == Wait::Kind::EndOfFrame && IsAlive(entries_[i])) Resume(i);
  }
}

void RoutineScheduler::Sweep() {
  // Erasing keeps the order of the rest, which the binary search in `Find` relies on.
  std::erase_if(entries_, [](const Entry& entry) { return !IsAlive(entry); });
}

bool RoutineScheduler::IsAlive(const Entry& entry) {
  return !entry.ended && entry.owner.IsAlive() && entry.host && entry.host->routineEpoch_ == entry.hostEpoch;
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
  // Without this, a routine started or resumed earlier in the frame could step twice in it, for
  // instance after a wait of zero seconds.
  if (entry.suspendedInFrame == time_.Frame()) return false;
  // An `EndOfFrame` wait is never due here. `ResumeEndOfFrame` takes it, in the same frame if need
  // be.
  if (!IsTimed(entry.waiting)) return entry.waiting == Wait::Kind::NextFrame;
  return time_.Now(BaseOf(entry.waiting)) + Time::kTolerance >= entry.wakeTime;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
  const auto found = std::ranges::lower_bound(entries_, handle.id_, {}, &Entry::id);
  return found != entries_.end() && found->id == handle.id_ ? &*found : nullptr;
}

void RoutineScheduler::Resume(size_t index) {
  // The handle is copied out because the entry may move in memory during the step.
  const Routine::Handle coroutine = entries_[index].routine.handle_;
  coroutine.resume();

  // Looked up only now, since the step may have started other routines.
  Entry& entry = entries_[index];
  if (coroutine.done()) {
    entry.ended = true;
    return;
  }
  const Wait wait = coroutine.promise().wait;
  if (IsTimed(wait.kind)) {
    // A chain of waits counts from when the last one was due, so that it does not drift.
    const TimeBase base = BaseOf(wait.kind);
    const double now = time_.Now(base);
    // Woken at 1.03 from a wait due at 1.00, in a frame of 0.05, a further wait of 0.5 ends at
    // 1.50, not 1.53. The lower bound of one frame keeps a chain of very short waits from falling
    // ever further behind. After another kind of wait, `wakeTime` says nothing about this clock,
    // so the count begins now.
    const double from = entry.waiting == wait.kind ? std::max(entry.wakeTime, now - time_.Delta(base)) : now;
    entry.wakeTime = from + wait.seconds;
  }
  entry.waiting = wait.kind;
  entry.suspendedInFrame = time_.Frame();
}

}  // namespace quarnix
