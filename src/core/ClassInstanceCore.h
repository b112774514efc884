#pragma once

#include "core/ServiceAccess.h"
#include "engine/scene/Event.h"
#include "engine/time/Routine.h"

namespace quarnix {

/// The base of plain controllers. Their routines run on the scene's routine host and end with the scene or
/// with the controller, whichever goes first.
class ClassInstanceCore : public Trackable, public ServiceAccess {
 public:
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle routine) { routine.Stop(); }
  void RestartCoroutine(RoutineHandle& holder, Routine routine);
  RoutineHandle DelayCall(Callback<> callback, Wait delay);
};

}  // namespace quarnix
