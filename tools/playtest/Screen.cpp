/*
 * Finds the pixel at which to tap a target given as text, and lists the texts and buttons in view.
 * Locate splits off an ordinal, has Readings collect what the target may mean, ranks the
 * candidates with ReachOf, and lets PointOf give the point or fail with the reason. Nothing is
 * kept between calls, so a point holds only until a frame moves the object.
 */
#include "playtest/Screen.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/Log.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/PointerRouter.h"

namespace quarnix::Screen {
namespace {

using Candidates = std::vector<const SceneObject*>;

/// Better and better outcomes of aiming at an object.
enum class Reach { Blocked, Inert, Handled, Tappable };

// Lets a label broken over lines match a target written with spaces: "New\nGame" is found as "New
// Game".
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string PathOf(const SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + '/' + object.Name() : object.Name();
}

/// Whether the names of "A/B" occur in that order, with any gaps, on the way down to the object.
bool LiesBelow(const SceneObject* object, std::string_view path) {
  // Climbs from the object and uses up the path from its end. For "A/B" and an object at
  // Root/A/X/B, B matches and leaves "A", X is passed over, and A leaves nothing, which is a
  // match. An empty path matches even without an object.
  for (; object && !path.empty(); object = object->Parent()) {
    const std::size_t slash = path.rfind('/');
    if (object->Name() == path.substr(slash + 1)) path = slash == path.npos ? "" : path.substr(0, slash);
  }
  return path.empty();
}

// Judges by what a tap at the object's point would meet, which may be another object, such as a
// button around a label. Locate compares the results, so the order of the enumerators matters.
Reach ReachOf(const SceneObject* object) {
  const std::optional<Vec2> point = TapPointOf(*object);
  if (!point) return Reach::Blocked;
  if (SceneObject* target = TapTargetAt(*point); target && PointerRouter::IsTappable(*target))
    return Reach::Tappable;
  for (SceneObject* hit = ObjectAt(*point); hit; hit = hit->Parent()) {
    if (PointerRouter::HasPointerHandler(*hit)) return Reach::Handled;
  }
  return Reach::Inert;
}

/// Takes "#3" off the end of a target and gives 3, or else 0.
std::size_t TakeOrdinal(std::string_view& target) {
  const std::size_t hash = target.rfind('#');
  // "Item#3" is the third Item, but "Level #3" stays whole, as a space before the # makes it part
  // of the text.
  if (hash == target.npos || hash == 0 || target[hash - 1] == ' ') return 0;
  std::size_t ordinal = 0;
  const char* end = target.data() + target.size();
  // Trailing characters, as in "#3x", leave the target whole. The test for 0 also catches a lone
  // "#" and a number too large to hold, since both leave `ordinal` at 0.
  if (std::from_chars(target.data() + hash + 1, end, ordinal).ptr != end || ordinal == 0) return 0;
  target = target.substr(0, hash);
  return ordinal;
}

/// What the target may mean: exact labels, named objects and containing labels.
std::array<Candidates, 3> Readings(std::string_view target) {
  const std::size_t slash = target.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and `last` is the whole target.
  const std::string_view last = target.substr(slash + 1);
  const std::string_view above = slash == target.npos ? "" : target.substr(0, slash);

  Candidates exact, named, containing;
  for (const VisibleLabel& label : VisibleLabels()) {
    const SceneObject* object = &label.label->Object();
    const std::string text = OneLine(label.text);
    const bool onPath = !last.empty() && LiesBelow(object, above);
    // The whole target is tried first because a label may itself contain a slash, as "3/5" does.
    // An empty `last`, from a target like "Shop/", is ruled out because every text contains it.
    if (text == target || (onPath && text == last)) exact.push_back(object);
    if (Contains(text, target) || (onPath && Contains(text, last))) containing.push_back(object);
  }
  for (const Ref<SceneObject>& object : VisibleObjects()) {
    // Starts at the parent, so that the object's own name cannot also stand for a step of the path
    // above it.
    if (object->Name() == last && LiesBelow(object->Parent(), above)) named.push_back(object.Get());
  }
  return {exact, named, containing};
}

// Returns the tap point, or else finds the reason why there is none, in this order: out of view,
// under a widget that takes no taps, or covered.
Vec2 PointOf(const SceneObject& object, std::string_view name) {
  if (const std::optional<Vec2> point = TapPointOf(object)) return *point;
  const std::optional<Rect> rect = VisibleRectOf(object);
  if (!rect) Fatal("\"{}\" is not on the screen", name);
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    const Widget* widget = above->Get<Widget>();
    if (widget && !widget->takesTaps)
      Fatal("\"{}\" cannot be tapped while {} takes no taps", name, PathOf(*above));
  }
  const SceneObject* cover = ObjectAt(rect->Centre());
  Fatal("\"{}\" is covered by {}", name, cover ? PathOf(*cover) : "something beside it");
}

}  // namespace

std::vector<std::string> Texts() {
  if (!IsAppRunning()) return {};
  std::vector<std::string> texts;
  for (VisibleLabel& label : VisibleLabels()) texts.push_back(OneLine(std::move(label.text)));
  return texts;
}

bool Shows(std::string_view text) {
  return std::ranges::any_of(Texts(), [text](const std::string& label) { return Contains(label, text); });
}

std::vector<std::string> Buttons() {
  if (!IsAppRunning()) return {};
  std::vector<std::string> buttons;
  for (const Tappable& tappable : Tappables()) {
    const SceneObject* parent = tappable.object->Parent();
    std::string& button =
        buttons.emplace_back((parent ? parent->Name() + '/' : "") + tappable.object->Name());
    if (!tappable.text.empty()) button += ": " + OneLine(tappable.text);
  }
  return buttons;
}

Vec2 Locate(std::string_view target) {
  std::string_view name = target;
  const std::size_t ordinal = TakeOrdinal(name);

  // A reading that would do nothing, such as a title, gives way to a later one that would.
  const SceneObject* likeliest = nullptr;
  for (const Candidates& reading : Readings(name)) {
    // An ordinal beyond a reading's end passes on to the next reading: "Item#3" skips one with two
    // candidates.
    if (reading.empty() || reading.size() < ordinal) continue;
    // Among candidates of equal reach, `max` picks the first. An explicit ordinal is taken as it
    // is, whatever its reach.
    const SceneObject* best = ordinal > 0 ? reading[ordinal - 1] : std::ranges::max(reading, {}, ReachOf);
    if (ReachOf(best) >= Reach::Handled) return PointOf(*best, target);
    // Only the earliest reading's choice is kept. If no reading does better, PointOf returns its
    // point or says what blocks it.
    if (!likeliest) likeliest = best;
  }
  if (!likeliest) Fatal("no visible label or object is \"{}\"", target);
  return PointOf(*likeliest, target);
}

Vec2 Locate(const SceneObject& object) { return PointOf(object, PathOf(object)); }

}  // namespace quarnix::Screen
