#pragma once

#include "core/ClassInstanceCore.h"

namespace quarnix {

/// Plays the two haptic patterns unless the player has switched them off.
class VibrationController : public ClassInstanceCore {
 public:
  /// Switches vibration on unless a choice is stored.
  VibrationController();

  bool VibrationEnable() const;
  void SetVibrationEnable(bool enable);

  void TriggerLightVibrateIfPossible() const;
  void TriggerHardVibrateIfPossible() const;
};

}  // namespace quarnix
