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
  /// `DelayCall({menu, &SBonusUpgrade::Display}, RealSeconds(1))`.
  RoutineHandle DelayCall(Callback<> callback, Wait delay);
  /// The same for one of its own operations, without making a callback:
  /// `DelayCallAction(&SAlien::Hide, GameSeconds(6))`.
  template <class Self>
  RoutineHandle DelayCallAction(void (Self::*action)(), Wait delay) {
    return StartCoroutine(DelayAction(action, delay));
  }

 private:
  static Routine DelayAction(Callback<> callback, Wait delay);
  template <class Self>
  Routine DelayAction(void (Self::*action)(), Wait delay) {
    co_yield delay;
    (static_cast<Self*>(this)->*action)();
  }
};

}  // namespace quarnix
