/*
 * Keeps the running and waiting tweens and moves them along by the clock each one names. `Start`
 * adds an entry and, without a delay, begins it at once; otherwise `Advance` begins it when its
 * delay is over. Callbacks and setters may start or stop tweens at any point, so stopping only
 * sets a flag, liveness is checked again after such calls, and dead entries are erased at the end
 * of `Advance`.
 */
#include "engine/tween/Tweens.h"

namespace quarnix {

TweenHandle Tweens::Start(Owner target, TweenProperty property, std::unique_ptr<TweenTrack> track,
                          TweenOptions options) {
  const double start = time_.Now(options.time) + std::max(options.delay, 0.0f);
  Entry& tween = *entries_.emplace_back(std::make_unique<Entry>(
      Entry{++lastId_, std::move(target), property, std::move(track), std::move(options), start}));
  if (tween.options.delay <= 0 && tween.IsAlive()) Begin(tween);
  return TweenHandle(tween.id);
}

void Tweens::Stop(TweenHandle handle) {
  if (Entry* tween = Find(handle)) tween->ended = true;
}

void Tweens::StopAllOf(const Owner& target) {
  for (const auto& tween : entries_) tween->ended |= tween->target == target;
}

bool Tweens::IsRunning(TweenHandle handle) const {
  const Entry* tween = Find(handle);
  return tween && tween->IsAlive();
}

Tweens::Entry* Tweens::Find(TweenHandle handle) const {
  const auto found = std::ranges::lower_bound(entries_, handle.id_, {}, &Entry::id);
  return found != entries_.end() && (*found)->id == handle.id_ ? found->get() : nullptr;
}

void Tweens::Advance() {
  // Tweens started by callbacks in this pass lie beyond `count` and first advance in the next one.
  for (size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (entries_[i]->IsAlive()) Advance(*entries_[i]);
  }
  std::erase_if(entries_, [](const auto& tween) { return !tween->IsAlive(); });
}

void Tweens::Begin(Entry& tween) {
  if (tween.property != TweenProperty::Value) {
    for (const auto& other : entries_) {
      // Only begun tweens are ended, so one still in its delay keeps its turn. This tween is not
      // yet marked as begun and so does not end itself.
      other->ended |= other->begun && other->property == tween.property && other->target == tween.target;
    }
  }
  tween.begun = true;
  tween.options.onStart();
  if (!tween.IsAlive()) return;
  // Comes after the replaced tween has ended and `onStart` has run, so the start value includes
  // whatever they left.
  tween.track->Begin();
  tween.track->Apply(tween.options.ease(0));
}

void Tweens::Advance(Entry& tween) {
  const TweenOptions& options = tween.options;
  const double now = time_.Now(options.time);
  const double elapsed = now + Time::kTolerance - tween.passStart;
  if (elapsed < 0) return;
  if (!tween.begun) Begin(tween);
  if (!tween.IsAlive()) return;

  // A length of zero always counts as ended here, which keeps the division below from being
  // reached with it.
  const bool passEnded = elapsed >= options.seconds;
  const float progress = passEnded ? 1 : Clamp01(float(now - tween.passStart) / options.seconds);
  tween.track->Apply(options.ease(tween.backwards ? 1 - progress : progress));
  if (!passEnded || !tween.IsAlive()) return;

  // Set before `onEnd`, so the callback finds a finished tween no longer running, and a stop that
  // it makes on a repeating one is not overwritten.
  tween.ended = options.repeat == Repeat::Once;
  tween.backwards ^= options.repeat == Repeat::PingPong;
  // The overshoot carries over: a pass of 0.5 begun at 2.0 and ended at 2.53 is followed by one
  // begun at 2.5. At most one whole pass is carried, since each call ends no more than one.
  tween.passStart = std::max(tween.passStart + options.seconds, now - options.seconds);
  options.onEnd();
}

}  // namespace quarnix
