/*
 * Turns waiting account levels into a queued popup, on a direct check or when the level-up event
 * comes.
 */
#include "progression/user_level/UserLevelUpNotificationController.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "engine/scene/Scene.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {

void UserLevelUpNotificationController::Init() {
  Events().OnUserLevelUpNotificationEnable.Set(this, &UserLevelUpNotificationController::SpawnPopup);
}

void UserLevelUpNotificationController::CheckAndAddPopupToQueue() {
  if (SGameInstance::NumberOfLevel() > 0) Queue();
}

void UserLevelUpNotificationController::SpawnPopup() {
  // While the earlier popup is held, no second one is queued. It reads the count as it shows, so
  // it also pays levels gained in the meantime.
  if (SGameInstance::NumberOfLevel() <= 0 || popupInstance_) return;
  popupInstance_ = Queue();
  PopupMenuManager().StartQueueIfIdle();
}

Ref<SPopupMenu> UserLevelUpNotificationController::Queue() {
  Ref<SPopupMenu> popup = Instantiate(popupPrefab, {.inactive = true});
  PopupMenuManager().AddPopupToQueue(popup);
  return popup;
}

}  // namespace quarnix
