/*
 * Translate sorts SDL's events into pointers, keys and text. Pointers go through Touch, and keys
 * through Press and Release, which keep lists of what is down and push to the queue when that
 * state changes. Stray or doubled events therefore stop here. ReleaseAll empties the same lists
 * through the same methods, so the queue hears an end for what it heard begin.
 */
#include "host/window/InputTranslator.h"

#include <SDL_events.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace quarnix {
namespace {

using Phase = PointerInput::Phase;

std::optional<Key> KeyAt(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return Key::Right;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

}  // namespace

InputTranslator::InputTranslator(InputQueue& queue, ToScreen toScreen)
    : queue_(queue), toScreen_(std::move(toScreen)) {}

void InputTranslator::Translate(const SDL_Event& event, Vec2 windowSize) {
  const auto touch = [&](Phase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL can also report the mouse as a touch. Those events are dropped because Click handles the
    // mouse and uses this device id for its own fingers.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives a finger's place as a share of the window, so 0.25 across a window 400 wide is 100
    // units.
    Touch({finger.touchId, finger.fingerId}, phase, toScreen_(Vec2(finger.x, finger.y) * windowSize));
  };

  // SDL reports every touch a second time as the mouse SDL_TOUCH_MOUSEID.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      return Click(event.button.button, event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                   toScreen_({event.button.x, event.button.y}));
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // Motion counts as the left button's, and Touch drops it while that button is up, so
      // hovering sends nothing.
      return Click(SDL_BUTTON_LEFT, Phase::Move, toScreen_({event.motion.x, event.motion.y}));
    case SDL_FINGERDOWN:
      return touch(Phase::Down);
    case SDL_FINGERMOTION:
      return touch(Phase::Move);
    case SDL_FINGERUP:
      return touch(Phase::Up);
    case SDL_KEYDOWN:
      return Press(event.key.keysym.scancode, event.key.repeat != 0);
    case SDL_KEYUP:
      return Release(event.key.keysym.scancode);
    case SDL_TEXTINPUT:
      return queue_.Push(TextInput{event.text.text});
    default:
      return;
  }
}

// Touch erases a cancelled finger and Release erases the key, so each pass shortens its list and
// the loops end.
void InputTranslator::ReleaseAll() {
  while (!fingers_.empty()) Touch(fingers_.back().source, Phase::Cancel, fingers_.back().position);
  while (!keys_.empty()) Release(keys_.back().scancode);
}

void InputTranslator::Touch(Source source, Phase phase, Vec2 position) {
  auto finger = std::ranges::find(fingers_, source, &Finger::source);
  const bool isDown = finger != fingers_.end();
  // A Down is taken only from a source that is up, and the other phases only from one that is
  // down.
  if (isDown == (phase == Phase::Down)) return;

  if (!isDown) {
    // Takes the lowest free number: with 0 and 2 in use, the new finger is 1.
    int number = 0;
    while (std::ranges::count(fingers_, number, &Finger::number) > 0) ++number;
    finger = fingers_.insert(fingers_.end(), {source, number, position});
  }
  finger->position = position;
  queue_.Push(PointerInput{phase, finger->number, position});
  // Erased last, because the event above still reads the finger's number.
  if (phase == Phase::Up || phase == Phase::Cancel) fingers_.erase(finger);
}

void InputTranslator::Click(int button, Phase phase, Vec2 position) {
  if (button == SDL_BUTTON_LEFT) {
    // The left button is id 0 and the right button ids 1 and 2, so both buttons can be held at
    // once without clashing.
    Touch({SDL_MOUSE_TOUCHID, 0}, phase, position);
  } else if (button == SDL_BUTTON_RIGHT) {
    // Two fingers are a gesture, and do not click on what lies under them.
    for (const int id : {1, 2})
      Touch({SDL_MOUSE_TOUCHID, id}, phase == Phase::Up ? Phase::Cancel : phase, position);
  }
}

void InputTranslator::Press(int scancode, bool isRepeat) {
  const std::optional<Key> key = KeyAt(scancode);
  if (!key) return;
  // Has to be read before the scancode is added, or the key would count as held already.
  const bool wasHeld = std::ranges::count(keys_, *key, &HeldKey::key) > 0;
  if (std::ranges::count(keys_, scancode, &HeldKey::scancode) == 0) keys_.push_back({scancode, *key});
  // Two scancodes can share a key. If W is held when the up arrow goes down, no second press is
  // sent. Of the system's repeats only Backspace's pass, so holding it goes on deleting.
  if (!wasHeld || (isRepeat && key == Key::Backspace)) queue_.Push(KeyInput{*key, true});
}

void InputTranslator::Release(int scancode) {
  const auto held = std::ranges::find(keys_, scancode, &HeldKey::scancode);
  if (held == keys_.end()) return;
  const Key key = held->key;
  keys_.erase(held);
  // The key is let go when the last scancode that stands for it is: releasing the up arrow while W
  // is held sends nothing.
  if (std::ranges::count(keys_, key, &HeldKey::key) == 0) queue_.Push(KeyInput{key, false});
}

}  // namespace quarnix
