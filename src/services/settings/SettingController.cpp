/*
 * Creates the settings popup inactive, keeps it in `settingPopup`, and then displays it directly.
 */
#include "services/settings/SettingController.h"

#include "engine/scene/Scene.h"
#include "services/settings/SSettingPopup.h"

namespace quarnix {

void SettingController::SpawnPopup() {
  settingPopup = Instantiate(settingPopupPrefab, {.inactive = true});
  settingPopup->Display();
}

}  // namespace quarnix
