/*
 * Reads the function's lock state on creation, switches the object on or off to match, then raises
 * the events.
 */
#include "progression/locks/SLockButton.h"

#include "progression/locks/FunctionLockController.h"

namespace quarnix {

void SLockButton::OnCreated() { SetAvailable(IsFunctionAvailable(type)); }

void SLockButton::SetAvailable(bool isAvailable) {
  Object().SetActive(isAvailable);
  (isAvailable ? OnFunctionAvailable : OnFunctionNotAvailable)();
  OnAppearanceChange();
}

}  // namespace quarnix
