#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/SceneSingleton.h"

namespace quarnix {

/// Hosts the routines of objects that have no place in the scene.
class SCoroutineController : public SceneSingleton<SCoroutineController, BehaviourCore> {};

}  // namespace quarnix
