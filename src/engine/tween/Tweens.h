#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace quarnix {

/// Advances every tween, in the order in which they were made.
class Tweens {
 public:
  explicit Tweens(const Time& time) : time_(time) {}

  TweenHandle Start(Owner target, TweenProperty property, std::unique_ptr<TweenTrack> track,
                    TweenOptions options);
  void Stop(TweenHandle handle);
  void StopAllOf(const Owner& target);
  bool IsRunning(TweenHandle handle) const;

  void Advance();

 private:
  struct Entry {
    std::uint64_t id;
    Owner target;
    TweenProperty property;
    std::unique_ptr<TweenTrack> track;
    TweenOptions options;
    /// When the current pass began or, during the delay, will begin.
    double passStart;
    bool begun = false, backwards = false, ended = false;

    bool IsAlive() const { return !ended && target.IsAlive(); }
  };

  Entry* Find(TweenHandle handle) const;
  void Begin(Entry& tween);
  void Advance(Entry& tween);

  const Time& time_;
  /// Ascending ids. Held by pointer, since a callback may start more tweens.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t lastId_ = 0;
};

}  // namespace quarnix
