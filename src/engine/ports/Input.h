#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace quarnix {

/// One finger, or the mouse standing in for one. A finger moves only between its Down and its Up.
struct PointerInput {
  /// Cancel lifts the finger without a click.
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase = Phase::Down;
  /// Tells apart the fingers that are down at one time.
  int finger = 0;
  /// Pixels of the display from its top left corner, y down.
  Vec2 position{0};
};

/// The four directions move the stick; the others edit a field.
enum class Key { Up, Down, Left, Right, Backspace, Enter };

struct KeyInput {
  Key key = Key::Enter;
  bool down = true;
};

/// Typed characters, in UTF-8.
struct TextInput {
  std::string text;
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput>;

class InputSource {
 public:
  virtual ~InputSource() = default;

  /// Takes the oldest event that nobody has taken yet.
  virtual std::optional<InputEvent> Next() = 0;
};

}  // namespace quarnix
