/*
 * Passes each switch on to the controller that owns the setting, then redraws all the switches
 * from what the controllers report. The popup keeps no copy of the settings.
 */
#include "services/settings/SSettingPopup.h"

#include "core/SGameInstance.h"
#include "core/sound/SSoundController.h"
#include "core/sound/VibrationController.h"
#include "engine/widgets/Label.h"
#include "services/Device.h"

namespace quarnix {
namespace {

void ShowSwitch(SceneObject& onFace, SceneObject& offFace, bool on) {
  onFace.SetActive(on);
  offFace.SetActive(!on);
}

}  // namespace

void SSettingPopup::OnFirstFrame() {
  credit->SetActive(false);
  ShowSwitches();
  txtVersion->SetText("Version: " + ThisDevice().applicationVersion);
}

void SSettingPopup::SetSound(bool on) {
  // The sound controller works in terms of muting, so "on" is inverted here and inverted back in
  // `ShowSwitches`. Vibration is passed and read as it is.
  SoundController().MuteSFX(!on);
  ShowSwitches();
}

void SSettingPopup::SetMusic(bool on) {
  SoundController().MuteBackGroundMusic(!on);
  ShowSwitches();
}

void SSettingPopup::SetVibration(bool on) {
  GameInstance().vibrationController->SetVibrationEnable(on);
  ShowSwitches();
}

void SSettingPopup::ShowSwitches() {
  ShowSwitch(*btnSoundOn, *btnSoundOff, !SoundController().SFXMute());
  ShowSwitch(*btnMusicOn, *btnMusicOff, !SoundController().BackgroundMusicMute());
  ShowSwitch(*btnVibrationOn, *btnVibrationOff, GameInstance().vibrationController->VibrationEnable());
}

}  // namespace quarnix
