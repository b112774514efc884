#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

/// Hosts the routines of objects that have no place in the scene.
class SCoroutineController : public SceneSingleton<SCoroutineController, BehaviourCore> {
 public:
  /// The routine ends with the scene or with its owner, whichever goes first.
  RoutineHandle StartACoroutine(Owner owner, Routine routine);
};

}  // namespace quarnix
