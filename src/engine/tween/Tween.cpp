/*
 * Turns requests to animate an object's property into tracks and hands them to the application's
 * `Tweens`. The property functions differ only in the getter and setter they pass to
 * `TweenObject`, which wraps both in lambdas for the `Tween` template. That template builds the
 * track and calls `StartTween`. The handle's methods go back to the same `Tweens` by id.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"

namespace quarnix {
namespace {

// Both lambdas hold the object by reference, so they depend on the tween dying with its target,
// which is the object itself. The getter runs when the tween begins, not here, so a delayed tween
// picks up changes made during its delay.
template <class T>
TweenHandle TweenObject(SceneObject& object, TweenProperty property, T (SceneObject::*get)() const,
                        void (SceneObject::*set)(T), std::optional<T> from, T to, TweenOptions options) {
  return Tween(
      object, property, [&object, get, from] { return from.value_or((object.*get)()); }, to,
      [&object, set](T value) { (object.*set)(value); }, std::move(options));
}

}  // namespace

// Id 0 is the empty handle. It is answered here without asking the application.
bool TweenHandle::IsRunning() const { return id_ != 0 && App().GetTweens().IsRunning(*this); }

void TweenHandle::Stop() const {
  if (id_ != 0) App().GetTweens().Stop(*this);
}

TweenHandle StartTween(Owner target, TweenProperty property, std::unique_ptr<TweenTrack> track,
                       TweenOptions options) {
  return App().GetTweens().Start(std::move(target), property, std::move(track), std::move(options));
}

void StopTweens(const Owner& target) { App().GetTweens().StopAllOf(target); }

// `T` is named here, which fixes the types of both member pointers instead of leaving them to be
// deduced.
TweenHandle TweenScale(SceneObject& object, std::optional<Vec3> from, Vec3 to, TweenOptions options) {
  return TweenObject<Vec3>(object, TweenProperty::Scale, &SceneObject::LocalScale,
                           &SceneObject::SetLocalScale, from, to, std::move(options));
}

TweenHandle TweenScale(SceneObject& object, Vec3 to, TweenOptions options) {
  return TweenScale(object, std::nullopt, to, std::move(options));
}

TweenHandle TweenLocalPosition(SceneObject& object, std::optional<Vec3> from, Vec3 to, TweenOptions options) {
  return TweenObject(object, TweenProperty::Position, &SceneObject::LocalPosition,
                     &SceneObject::SetLocalPosition, from, to, std::move(options));
}

TweenHandle TweenLocalPosition(SceneObject& object, Vec3 to, TweenOptions options) {
  return TweenLocalPosition(object, std::nullopt, to, std::move(options));
}

// Registers under the same property as `TweenLocalPosition`, so on one object either of them
// replaces the other when it begins.
TweenHandle TweenPosition(SceneObject& object, std::optional<Vec3> from, Vec3 to, TweenOptions options) {
  return TweenObject(object, TweenProperty::Position, &SceneObject::Position, &SceneObject::SetPosition, from,
                     to, std::move(options));
}

TweenHandle TweenPosition(SceneObject& object, Vec3 to, TweenOptions options) {
  return TweenPosition(object, std::nullopt, to, std::move(options));
}

TweenHandle TweenRoll(SceneObject& object, std::optional<float> from, float to, TweenOptions options) {
  return TweenObject(object, TweenProperty::Roll, &SceneObject::Roll, &SceneObject::SetRoll, from, to,
                     std::move(options));
}

// The angle is interpolated as a plain number and does not look for the shorter way round: with a
// linear ease, going from 350 to 10 passes 180 halfway.
TweenHandle TweenLocalHeading(SceneObject& object, std::optional<float> from, float to,
                              TweenOptions options) {
  return TweenObject(object, TweenProperty::Heading, &SceneObject::LocalHeading,
                     &SceneObject::SetLocalHeading, from, to, std::move(options));
}

}  // namespace quarnix
