#pragma once

#include "core/BehaviourCore.h"

namespace quarnix {

/// A trigger around the player. An alien that falls out of it goes back to its pool without dying.
class SAlienVisibleZone : public BehaviourCore {
  void OnTriggerLeave(Collider& other) override;
};

/// A trigger around the player. An orb that is left outside it is taken away, and its worth kept for later.
class SExpVisibleZone : public BehaviourCore {
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace quarnix
