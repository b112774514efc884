/*
 * Reports which texts, objects and tap targets are on the screen and where a tap would reach them.
 * The queries work on the list from LayOut, in which later entries are painted over earlier ones.
 * Clip and alpha decide what is visible; for taps, sample points are hit tested and PointerRouter
 * tells which object a hit belongs to.
 */
#include "engine/widgets/Inspection.h"

#include "engine/widgets/WidgetSystem.h"

namespace quarnix {
namespace {

using Shown = std::span<const ShownWidget>;

constexpr float kFaintest = 0.05f;
/// In pixels, for the leading and the outline of a text at the very edge.
constexpr float kEdgeSlack = 2;

Rect VisibleRect(const ShownWidget& shown) {
  return shown.appearance.ScreenRect().Intersection(shown.appearance.clip);
}

bool IsFaded(const ShownWidget& shown) {
  // Both alphas count: 0.2 for the appearance and 0.2 for the colour give 0.04, which is below the
  // limit.
  return shown.appearance.alpha * shown.widget->GetColor().a < kFaintest;
}

// Climbs the parents until it meets the ancestor or runs out, so an object counts as within
// itself.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

/// What is painted from the object on, or nothing when it is not shown.
Shown From(const SceneObject& object, Shown all) {
  // The rest of the list is kept along with the object, because callers need to know what is
  // painted over it. If the object is not found, both ends meet and the span is empty.
  return {std::ranges::find(all, &object, [](const ShownWidget& shown) { return &shown.widget->Object(); }),
          all.end()};
}

/// The middle of the rectangle if it passes the test, or else the first of a few other points that does.
template <class Test>
std::optional<Vec2> FindPoint(const Rect& rect, Test test) {
  if (rect.IsEmpty()) return std::nullopt;
  // Tries up to 25 points, row by row. In a rectangle of 100 by 40 at the origin, (50, 20) comes
  // first and (25, 20) next.
  for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
      if (const Vec2 point = rect.min + rect.Size() * Vec2(x, y); test(point)) return point;
    }
  }
  return std::nullopt;
}

SceneObject* ObjectAmong(Shown shown, Vec2 pixel) {
  // Only the given span is searched, so with the tail that From returns, nothing painted before
  // the object can be hit.
  const Widget* hit = WidgetSystem::HitAmong(shown, pixel);
  return hit ? &hit->Object() : nullptr;
}

std::string TextsOn(const SceneObject& object, Shown shown) {
  std::string texts;
  for (const ShownWidget& other : shown) {
    const auto* label = dynamic_cast<const Label*>(other.widget);
    // A label belongs to the object that a tap on it would go to, so words that lead to another
    // target are left out even if they lie inside this one.
    if (!label || label->PlainText().empty() || PointerRouter::TapTargetOf(&label->Object()) != &object)
      continue;
    texts += (texts.empty() ? "" : " ") + label->PlainText();
  }
  return texts;
}

}  // namespace

std::vector<VisibleLabel> VisibleLabels() {
  const Shown all = GetWidgets().LayOut();
  const Rect screen{Vec2(0), GetWidgets().ScreenSize()};
  std::vector<VisibleLabel> labels;
  for (size_t i = 0; i < all.size(); ++i) {
    auto* label = dynamic_cast<Label*>(all[i].widget);
    if (!label || label->PlainText().empty() || IsFaded(all[i])) continue;
    // The uncut rectangle is kept for the test against the screen's edge, as the clipped one could
    // hide that text is lost there.
    const Rect whole = label->TextScreenRect(), rect = whole.Intersection(all[i].appearance.clip);
    if (rect.IsEmpty()) continue;

    // Only widgets painted later can cover the label, and only the centre of its visible part is
    // tested, so a panel over one end does not count.
    const bool covered = std::ranges::any_of(all.subspan(i + 1), [&](const ShownWidget& over) {
      return over.widget->blocksTaps && !IsFaded(over) && over.Contains(rect.Centre());
    });
    // Masked text is exempt, since a mask may cut it anywhere. Other text must fit the screen with
    // 2 pixels to spare: starting at x = -1 passes, at x = -3 does not.
    const bool offScreen =
        !all[i].appearance.masked && Insets(-kEdgeSlack).Inside(screen).Intersection(whole) != whole;
    labels.push_back({label, label->PlainText(), rect, covered, label->Overflows(), offScreen});
  }
  return labels;
}

std::vector<Tappable> Tappables() {
  const Shown all = GetWidgets().LayOut();
  std::vector<Tappable> tappables;
  for (const ShownWidget& shown : all) {
    SceneObject& object = shown.widget->Object();
    if (!PointerRouter::IsTappable(object)) continue;
    // Hits are sought in the whole list, so an object is left out if at each sample point the tap
    // would go elsewhere. A hit on a child counts when it leads back to the object.
    const std::optional<Vec2> point = FindPoint(VisibleRect(shown), [&](Vec2 pixel) {
      return PointerRouter::TapTargetOf(ObjectAmong(all, pixel)) == &object;
    });
    if (point) tappables.push_back({object, TextsOn(object, all), VisibleRect(shown), *point});
  }
  return tappables;
}

std::vector<Ref<SceneObject>> VisibleObjects() {
  std::vector<Ref<SceneObject>> objects;
  for (const ShownWidget& shown : GetWidgets().LayOut()) {
    // Unlike IsFaded, this leaves the widget's own colour out, so a widget with a clear colour
    // still counts.
    if (shown.appearance.alpha >= kFaintest && !VisibleRect(shown).IsEmpty())
      objects.push_back(shown.widget->Object());
  }
  return objects;
}

SceneObject* ObjectAt(Vec2 pixel) { return ObjectAmong(GetWidgets().LayOut(), pixel); }
SceneObject* TapTargetAt(Vec2 pixel) { return PointerRouter::TapTargetOf(ObjectAt(pixel)); }

std::optional<Rect> VisibleRectOf(const SceneObject& object) {
  const Shown shown = From(object, GetWidgets().LayOut());
  if (shown.empty() || VisibleRect(shown.front()).IsEmpty()) return std::nullopt;
  return VisibleRect(shown.front());
}

std::optional<Vec2> TapPointOf(const SceneObject& object) {
  const Shown all = GetWidgets().LayOut(), shown = From(object, all);
  if (shown.empty() || !shown.front().appearance.takesTaps) return std::nullopt;
  Widget& widget = *shown.front().widget;
  const SceneObject* button = PointerRouter::TapTargetOf(&widget.Object());
  auto* label = dynamic_cast<Label*>(&widget);
  // A label is aimed at by the rectangle of its text, not by that of its widget.
  const Rect rect = label ? label->TextScreenRect().Intersection(shown.front().appearance.clip)
                          : VisibleRect(shown.front());
  return FindPoint(rect, [&](Vec2 pixel) {
    SceneObject* inFront = ObjectAmong(shown, pixel);
    // A point will do if nothing from the object on is hit there, if the hit is the object or
    // something under it, or if it leads to the same tap target, as another label on the same
    // button can.
    return !inFront || IsWithin(inFront, object) || (button && PointerRouter::TapTargetOf(inFront) == button);
  });
}

}  // namespace quarnix
