#pragma once

#include "engine/ports/Device.h"

namespace quarnix {

/// Rumbles whichever gamepads are plugged in.
class GamepadHaptics final : public Haptics {
 public:
  GamepadHaptics();
  ~GamepadHaptics() override;
  GamepadHaptics(const GamepadHaptics&) = delete;
  GamepadHaptics& operator=(const GamepadHaptics&) = delete;

  void Play(HapticPattern pattern) override;

 private:
  bool available_;
};

}  // namespace quarnix
