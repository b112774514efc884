#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace quarnix {

class Collider;

/// A piece of behaviour on a scene object. Its constructor only sets fields; the engine calls the steps
/// below.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *object_; }
  Scene& GetScene() const { return object_->GetScene(); }
  Vec3 Position() const { return object_->Position(); }

  /// The component's own switch. Switching it off leaves its routines running.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the routine to its first wait. It ends when the object is deactivated, and on an inactive object it
  /// does not start.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle routine) { routine.Stop(); }
  void StopAllCoroutines() { ++routineEpoch_; }

 protected:
  /// As it is added to its object, awake or not. For the engine's own components.
  virtual void OnAttached() {}
  /// The first time that the object is active, whether or not the component is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, after the first enabling and before the component is stepped or drawn.
  virtual void OnFirstFrame() {}
  virtual void OnDisabled() {}
  /// Only if it was created. Everything that goes in the same frame can still be reached.
  virtual void OnDestroyed() {}
  virtual void OnBackground() {}
  virtual void OnForeground() {}

  /// Contacts of the colliders on this same object.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerLeave(Collider& /*other*/) {}
  /// This object's body has just run into a wall.
  virtual void OnCollision(Collider& /*wall*/) {}

 private:
  friend class ContactTracker;
  friend class RoutineScheduler;
  friend class Scene;
  friend class SceneObject;
  friend class StepList;

  enum Step : std::uint8_t { kFrame, kAfterFrame, kPhysicsStep, kTriggerStay };
  static constexpr int kUnlisted = -1;

  // Each default asks not to be called again, which is why a step that is not overridden costs nothing.
  virtual void OnFrame() { Skip(kFrame); }
  virtual void OnAfterFrame() { Skip(kAfterFrame); }
  virtual void OnPhysicsStep(float /*seconds*/) { Skip(kPhysicsStep); }
  virtual void OnTriggerStay(Collider& /*other*/) { Skip(kTriggerStay); }

  /// Runs before anything that wakes with it is created. True makes it a singleton, which is created first.
  virtual bool RegisterSingleton() { return false; }

  void Skip(Step step) { skippedSteps_ |= std::uint8_t(1 << step); }
  bool Skips(Step step) const { return skippedSteps_ >> step & 1; }

  SceneObject* object_ = nullptr;
  std::array<int, 3> placeInStep_{kUnlisted, kUnlisted, kUnlisted};
  std::uint32_t routineEpoch_ = 0;
  std::uint8_t skippedSteps_ = 0;
  bool enabled_ = true, registered_ = false, created_ = false, running_ = false, started_ = false;
};

}  // namespace quarnix
