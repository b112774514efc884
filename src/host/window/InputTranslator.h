#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ports/InputQueue.h"

union SDL_Event;

namespace quarnix {

/// Turns a desktop's events into a phone's. The left button is a finger and the right button two fingers;
/// the arrow keys and the keys in the places of W, A, S and D are the four directions.
class InputTranslator {
 public:
  /// Gives the display's pixel under a point in the window's own units.
  using ToScreen = std::function<Vec2(Vec2)>;

  InputTranslator(InputQueue& queue, ToScreen toScreen);

  void Translate(const SDL_Event& event, Vec2 windowSize);
  /// Lets go of every finger and key, for when their release would go to another window.
  void ReleaseAll();

 private:
  /// A mouse button or a spot on a touch screen.
  struct Source {
    std::int64_t device, id;
    bool operator==(const Source&) const = default;
  };
  struct Finger {
    Source source;
    int number;
    Vec2 position;
  };
  struct HeldKey {
    int scancode;
    Key key;
  };

  void Touch(Source source, PointerInput::Phase phase, Vec2 position);
  void Click(int button, PointerInput::Phase phase, Vec2 position);
  void Press(int scancode, bool isRepeat);
  void Release(int scancode);

  InputQueue& queue_;
  ToScreen toScreen_;
  std::vector<Finger> fingers_;
  std::vector<HeldKey> keys_;
};

}  // namespace quarnix
