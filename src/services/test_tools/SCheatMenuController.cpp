/*
 * Watches for two fingers on the screen and opens the cheat menu over a stopped game. Creation
 * decides once whether the device qualifies, and otherwise disables the component.
 */
#include "services/test_tools/SCheatMenuController.h"

#include <algorithm>

#include "core/BehaviourUtility.h"
#include "core/StateMachine.h"
#include "engine/ports/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/WidgetSystem.h"
#include "services/Device.h"
#include "services/test_tools/SCheatMenu.h"

namespace quarnix {
namespace {

constexpr int kBattleState = 2;

}  // namespace

void SCheatMenuController::SpawnMenu() {
  cheatMenu_ = Instantiate(cheatMenuPrefab);
  const SceneObject* state = gameLoop->CurrentState();
  // With no current state, or one other than the battle, the buttons for a run stay hidden.
  cheatMenu_->ActiveFinishChapterCheat(state && state->SiblingIndex() == kBattleState);
  cheatMenu_->Display();
  // Time stops only after the menu exists, because the menu records the running scale as it is
  // created.
  BehaviourUtility::SetTimeScale(*this, 0);
}

void SCheatMenuController::OnCreated() {
  const bool cheatEnable =
      IsListedTestDevice() || std::ranges::count(BuildSettings().cheatMenuDeviceIds, ThisDevice().id) > 0;
  SetEnabled(cheatEnable);
}

void SCheatMenuController::OnFrame() {
  // While a menu is open, further two-finger touches do not stack another on it.
  if (cheatMenu_ || GetWidgets().FingersDown() < 2) return;
  // The two fingers must not also press whatever lies under them.
  GetWidgets().CancelInput();
  SpawnMenu();
}

}  // namespace quarnix
