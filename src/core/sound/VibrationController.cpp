/*
 * Keeps one on/off flag in the preferences and reads it again before each haptic, so a change
 * takes effect from the next trigger.
 */
#include "core/sound/VibrationController.h"

#include "engine/ports/Device.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"

namespace quarnix {
namespace {

constexpr std::string_view kVibrationSetting = "VibrationSetting";

}  // namespace

VibrationController::VibrationController() {
  // HasKey tells a stored false from a missing flag, so a player who switched vibration off is not
  // switched back on here.
  if (!App().GetPreferences().HasKey(kVibrationSetting)) SetVibrationEnable(true);
}

bool VibrationController::VibrationEnable() const {
  return App().GetPreferences().GetFlag(kVibrationSetting);
}

void VibrationController::SetVibrationEnable(bool enable) {
  App().GetPreferences().SetFlag(kVibrationSetting, enable);
}

void VibrationController::TriggerLightVibrateIfPossible() const {
  if (VibrationEnable()) App().GetPorts().haptics->Play(HapticPattern::Success);
}

void VibrationController::TriggerHardVibrateIfPossible() const {
  if (VibrationEnable()) App().GetPorts().haptics->Play(HapticPattern::Warning);
}

}  // namespace quarnix
