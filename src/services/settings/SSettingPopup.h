#pragma once

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Label;

/// The switches for sound effects, music and vibration. Each has two faces, of which one shows.
class SSettingPopup : public SPopupMenu {
 public:
  Ref<SceneObject> credit;
  Ref<SceneObject> btnSoundOn, btnSoundOff;
  Ref<SceneObject> btnMusicOn, btnMusicOff;
  Ref<SceneObject> btnVibrationOn, btnVibrationOff;
  Ref<Label> txtVersion;

  void SetSoundOn() { SetSound(true); }
  void SetSoundOff() { SetSound(false); }
  void SetMusicOn() { SetMusic(true); }
  void SetMusicOff() { SetMusic(false); }
  void SetVibrationOn() { SetVibration(true); }
  void SetVibrationOff() { SetVibration(false); }
  void ClosePopup() { DestroyWithAnimation(); }

 private:
  void OnFirstFrame() override;

  void SetSound(bool on);
  void SetMusic(bool on);
  void SetVibration(bool on);
  void ShowSwitches();
};

}  // namespace quarnix
