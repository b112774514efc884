#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace quarnix {

enum class Repeat : std::uint8_t { Once, Loop, PingPong };

/// `TweenScale(wrapper, Vec3(1), {.seconds = 0.2f, .ease = Ease::OutBack, .time = TimeBase::Real})`
struct TweenOptions {
  float seconds = 0;
  float delay = 0;
  Curve ease;
  TimeBase time = TimeBase::Game;
  Repeat repeat = Repeat::Once;
  /// After the delay, before the first value is set.
  Callback<> onStart;
  /// After the last value is set; for a repeating tween, after every pass. Not when stopped or replaced.
  Callback<> onEnd;
};

/// A tween that starts replaces the running one of the same target and property. Value tweens replace
/// nothing.
enum class TweenProperty : std::uint8_t { Value, Position, Scale, Heading, Roll, Size, Color, Alpha };

/// Names a started tween. It is safe to keep, and to stop, after the tween has ended.
class TweenHandle {
 public:
  TweenHandle() = default;

  bool IsRunning() const;
  /// Leaves the value where it is.
  void Stop() const;

 private:
  friend class Tweens;
  explicit TweenHandle(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

/// The part of a tween that knows the type of its value.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  virtual void Begin() = 0;
  virtual void Apply(float share) = 0;
};

/// A tween goes on while its target is inactive and dies with it. Without a delay it starts inside this call.
TweenHandle StartTween(Owner target, TweenProperty property, std::unique_ptr<TweenTrack> track,
                       TweenOptions options);
/// Stops every tween of the target, waiting ones included.
void StopTweens(const Owner& target);

/// Tweens a property from what `getStart` gives when the tween starts.
template <class T, class Getter, class Setter>
TweenHandle Tween(Owner target, TweenProperty property, Getter getStart, T to, Setter set,
                  TweenOptions options) {
  struct Track final : TweenTrack {
    Track(Getter getStart, T to, Setter set)
        : getStart(std::move(getStart)), set(std::move(set)), from(to), to(to) {}
    void Begin() override { from = getStart(); }
    void Apply(float share) override { set(share == 1 ? to : Lerp(from, to, share)); }

    Getter getStart;
    Setter set;
    T from, to;
  };
  return StartTween(std::move(target), property,
                    std::make_unique<Track>(std::move(getStart), to, std::move(set)), std::move(options));
}

/// Hands `set` a float, vector or colour on its way from one value to another.
template <class T, class Setter>
TweenHandle TweenValue(Owner owner, T from, T to, Setter set, TweenOptions options) {
  const auto getStart = [from] { return from; };
  return Tween(std::move(owner), TweenProperty::Value, getStart, to, std::move(set), std::move(options));
}

// Without `from`, these start from the value that the object has when the delay is over.
TweenHandle TweenScale(SceneObject& object, std::optional<Vec3> from, Vec3 to, TweenOptions options);
TweenHandle TweenScale(SceneObject& object, Vec3 to, TweenOptions options);
TweenHandle TweenLocalPosition(SceneObject& object, std::optional<Vec3> from, Vec3 to, TweenOptions options);
TweenHandle TweenLocalPosition(SceneObject& object, Vec3 to, TweenOptions options);
TweenHandle TweenPosition(SceneObject& object, std::optional<Vec3> from, Vec3 to, TweenOptions options);
TweenHandle TweenPosition(SceneObject& object, Vec3 to, TweenOptions options);
TweenHandle TweenRoll(SceneObject& object, std::optional<float> from, float to, TweenOptions options);
TweenHandle TweenLocalHeading(SceneObject& object, std::optional<float> from, float to, TweenOptions options);

}  // namespace quarnix
