/*
 * Feeds hand-made SDL events to the translator and compares what reaches the queue, written out as
 * text. `Mouse`, `Finger` and `Keyboard` each fill in an event and pass it to `Send`. `Heard`
 * empties the queue, so each expectation covers just the input since the previous one.
 */
#include "host/window/InputTranslator.h"

#include <SDL_events.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

namespace quarnix {
namespace {

class InputTranslatorTest : public testing::Test {
 protected:
  // The size turns touch fractions into points: (0.5, 0.5) becomes (50, 100), which the fixture's
  // mapping doubles to (100, 200).
  void Send(const SDL_Event& event) { translator.Translate(event, {100, 200}); }

  void Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 mouse = 0) {
    SDL_Event event{.type = type};
    // Motion and button events are different members of SDL's union, so the position has to go
    // into the one that fits the type.
    if (type == SDL_MOUSEMOTION) {
      event.motion.which = mouse, event.motion.x = x, event.motion.y = y;
    } else {
      event.button.which = mouse, event.button.button = button, event.button.x = x, event.button.y = y;
    }
    Send(event);
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{.type = type};
    event.tfinger.touchId = 7, event.tfinger.fingerId = id, event.tfinger.x = x, event.tfinger.y = y;
    Send(event);
  }
  void Keyboard(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{.type = type};
    event.key.keysym.scancode = scancode;
    Send(event);
  }

  // Writes a pointer as phase, finger and position, such as "down0(20,40) ", and a key as "+Up "
  // or "-Up ". The name arrays are indexed by enum value, so they must keep the order of the
  // enums.
  std::string Heard() {
    constexpr std::array kPhases{"down", "move", "up", "cancel"};
    constexpr std::array kKeys{"Up", "Down", "Left", "Right", "Backspace", "Enter"};
    std::string heard;
    while (const auto event = queue.Next()) {
      if (const auto* p = std::get_if<PointerInput>(&*event)) {
        heard += fmt::format("{}{}({:.0f},{:.0f}) ", kPhases.at(int(p->phase)), p->finger, p->position.x,
                             p->position.y);
      } else if (const auto* k = std::get_if<KeyInput>(&*event)) {
        heard += fmt::format("{}{} ", k->down ? '+' : '-', kKeys.at(int(k->key)));
      }
    }
    return heard;
  }

  InputQueue queue;
  // Doubling makes a position that skipped the mapping, or went through it twice, show up in the
  // expected text.
  InputTranslator translator{queue, [](Vec2 point) { return point * 2.0f; }};
};

TEST_F(InputTranslatorTest, TheLeftButtonIsOneFingerAndTheRightTwoThatDoNotClick) {
  // A release without a press, and motion with no button held, must produce nothing.
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1);
  Mouse(SDL_MOUSEMOTION, 0, 5, 5);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  Mouse(SDL_MOUSEMOTION, 0, 30, 20);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20);
  EXPECT_EQ(Heard(), "down0(20,40) move0(60,40) up0(60,40) ");

  // Both fingers end in a cancel instead of an up, so the release does not count as a click.
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1);
  EXPECT_EQ(Heard(), "down0(2,2) down1(2,2) cancel0(2,2) cancel1(2,2) ");
}

TEST_F(InputTranslatorTest, TouchesCountOnceAndKeepTheirNumbers) {
  Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f);
  // SDL also reports a touch as a mouse event under this id; accepting it would count the finger
  // twice.
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 100, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 901, 0, 0);
  // Lifting the first finger must not renumber the second, which stays 1.
  Finger(SDL_FINGERUP, 900, 0.5f, 0.5f);
  Finger(SDL_FINGERMOTION, 901, 1, 1);
  EXPECT_EQ(Heard(), "down0(100,200) down1(0,0) up0(100,200) move1(200,400) ");
}

TEST_F(InputTranslatorTest, ADirectionHoldsUntilItsLastKeyIsLetGoOrTheFocusIsLost) {
  Keyboard(SDL_KEYDOWN, SDL_SCANCODE_W);
  // Both keys mean Up, so the second press adds nothing, and letting go of W releases nothing
  // while the arrow is held.
  Keyboard(SDL_KEYDOWN, SDL_SCANCODE_UP);
  Keyboard(SDL_KEYUP, SDL_SCANCODE_W);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
  EXPECT_EQ(Heard(), "+Up down0(2,2) ");

  translator.ReleaseAll();
  // `ReleaseAll` has already let the direction go, so this late key-up must not report it again.
  Keyboard(SDL_KEYUP, SDL_SCANCODE_UP);
  EXPECT_EQ(Heard(), "cancel0(2,2) -Up ");
}

}  // namespace
}  // namespace quarnix
