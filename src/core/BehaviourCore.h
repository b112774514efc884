#pragma once

#include "core/ServiceAccess.h"
#include "engine/scene/Component.h"

namespace quarnix {

/// The base of the game's scene components.
class BehaviourCore : public Component, public ServiceAccess {
 public:
  /// Stops the routine in `holder`, if any, and puts the new one there.
  void RestartCoroutine(RoutineHandle& holder, Routine routine);

  /// Calls back once after the wait, unless this object is deactivated first:
  /// `DelayCall({this, &SAlien::Hide}, GameSeconds(6))`.
  RoutineHandle DelayCall(Callback<> callback, Wait delay);

 private:
  static Routine DelayAction(Callback<> callback, Wait delay);
};

}  // namespace quarnix
