/*
 * Plays a haptic pattern as a timed rumble on the connected game controllers. They are looked up
 * anew on each call, so one plugged in later takes part without any event handling here.
 */
#include "host/services/GamepadHaptics.h"

#include <SDL.h>

namespace quarnix {
namespace {

struct Rumble {
  Uint16 heavyMotor, lightMotor;
  Uint32 milliseconds;
};

constexpr Rumble kSuccess{0x2000, 0x7000, 70};
constexpr Rumble kWarning{0xD000, 0x9000, 350};

/// A pad stays open until the subsystem ends, because closing it would stop its motors.
SDL_GameController* PadAt(int index) {
  // A pad that is already open is reused. A joystick that SDL does not know as a game controller
  // gives null, and Play passes over it.
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  return pad || !SDL_IsGameController(index) ? pad : SDL_GameControllerOpen(index);
}

}  // namespace

// If the subsystem does not start, Play does nothing and the destructor has no start to balance.
GamepadHaptics::GamepadHaptics() : available_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

GamepadHaptics::~GamepadHaptics() {
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadHaptics::Play(HapticPattern pattern) {
  if (!available_) return;
  const Rumble& rumble = pattern == HapticPattern::Success ? kSuccess : kWarning;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_GameController* pad = PadAt(index)) {
      SDL_GameControllerRumble(pad, rumble.heavyMotor, rumble.lightMotor, rumble.milliseconds);
    }
  }
}

}  // namespace quarnix
