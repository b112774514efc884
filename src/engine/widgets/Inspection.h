#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"

// What a player could see and tap at this moment, for tools and tests. Rectangles and points are screen
// pixels.
namespace quarnix {

struct VisibleLabel {
  Ref<Label> label;
  /// Without its tags.
  std::string text;
  /// Around the letters, less what masks and the screen's edges cut off.
  Rect rect;
  /// A panel or a backdrop is painted over its middle.
  bool covered = false;
  /// It does not fit its own rectangle.
  bool overflows = false;
  /// The screen's edge cuts it, and no mask was meant to.
  bool offScreen = false;
};

struct Tappable {
  Ref<SceneObject> object;
  /// The texts on it, joined by spaces.
  std::string text;
  Rect rect;
  /// Where a tap reaches it.
  Vec2 point{0};
};

/// In painting order. Empty, faded out and masked out labels are left out.
std::vector<VisibleLabel> VisibleLabels();
/// Everything on which a tap would do something, in painting order.
std::vector<Tappable> Tappables();
/// Every object that is on the screen with a part of its rectangle, in painting order.
std::vector<Ref<SceneObject>> VisibleObjects();

/// The object that a finger at this pixel lands on, and the one whose handlers get the click.
SceneObject* ObjectAt(Vec2 pixel);
SceneObject* TapTargetAt(Vec2 pixel);
/// What masks and the screen's edges leave of the object's rectangle. None when it is not shown.
std::optional<Rect> VisibleRectOf(const SceneObject& object);
/// A point on the object with nothing that takes taps in front of it, but for its own children and its
/// button.
std::optional<Vec2> TapPointOf(const SceneObject& object);

}  // namespace quarnix
