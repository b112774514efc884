#pragma once

#include "core/ClassInstanceCore.h"
#include "engine/scene/Template.h"

namespace quarnix {

class SSettingPopup;

class SettingController : public ClassInstanceCore {
 public:
  Template<SSettingPopup> settingPopupPrefab;
  /// The one last opened.
  Ref<SSettingPopup> settingPopup;

  /// Opens the settings at once, past the popup queue.
  void SpawnPopup();
};

}  // namespace quarnix
