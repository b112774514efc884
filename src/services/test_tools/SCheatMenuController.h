#pragma once

#include "core/BehaviourCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SCheatMenu;
class StateMachine;

/// Opens the cheat menu at a two-finger touch, on test devices only.
class SCheatMenuController : public BehaviourCore {
 public:
  Template<SCheatMenu> cheatMenuPrefab;
  /// The run's state machine.
  Ref<StateMachine> gameLoop;

  void SpawnMenu();

 private:
  void OnCreated() override;
  void OnFrame() override;

  Ref<SCheatMenu> cheatMenu_;
};

}  // namespace quarnix
