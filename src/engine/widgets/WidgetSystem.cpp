/*
 * Turns the shown canvases into one flat list of widgets in painting order, which serves both
 * painting and hit tests. LayOut sorts the canvases into layers and walks each tree, passing
 * position, clip, fade and tap rules down from parent to child. Draw paints the list forwards and
 * HitAmong searches it backwards. Draw also records what it painted, and BeginFrame passes those
 * records on, so that PressedAt can judge a press by the picture that the player saw.
 */
#include "engine/widgets/WidgetSystem.h"

#include <ranges>
#include <tuple>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/Canvas.h"

namespace quarnix {
namespace {

/// Spares a long grid its hidden cells. What sticks out of a cell by less than the cell's size still shows.
bool IsFarOutsideMask(const Appearance& cell) {
  if (!cell.masked) return false;
  const Rect rect = cell.ScreenRect();
  // Tripled about its centre, a cell 100 wide reaches 100 further on each side.
  return !Rect::Around(rect.Centre(), rect.Size() * 3.0f).Overlaps(cell.clip);
}

}  // namespace

WidgetSystem& GetWidgets() { return App().GetWidgets(); }

bool ShownWidget::Contains(Vec2 pixel, Vec2 margin) const {
  // A widget scaled to nothing has no inverse to bring the pixel into its rectangle, so it cannot
  // be hit.
  if (!appearance.clip.Contains(pixel) || appearance.toScreen.Determinant() == 0) return false;
  // Negative insets grow the rectangle. The margin is in the widget's own units, as the pixel is
  // mapped back before the test.
  return Insets(-margin.x, -margin.y)
      .Inside(appearance.Area())
      .Contains(appearance.toScreen.Inverse()(pixel));
}

Vec2 WidgetSystem::ScreenSize() const { return glm::max(display_.Size(), Vec2(1)); }

void WidgetSystem::BeginFrame(bool lastFrameShown) {
  router_.BeginFrame();
  if (!display_.ShowsEveryFrame()) return;
  // The display still shows the older picture, so both records become that one and the unseen
  // frame is not passed on.
  if (!lastFrameShown) {
    seenBefore_ = seen_;
    return;
  }
  // In turn, so that none is made anew each frame.
  std::swap(seenBefore_, seen_);
  // With buffers A seen, B before and C drawn, the two swaps leave C seen, A before and B free to
  // be drawn into.
  std::swap(seen_, drawn_);
  drawn_.widgets.clear();
}

void WidgetSystem::Handle(const InputEvent& event) {
  if (const auto* pointer = std::get_if<PointerInput>(&event)) router_.Handle(*pointer);
  if (const auto* typed = std::get_if<TextInput>(&event)) router_.Type(typed->text);
  if (const auto* key = std::get_if<KeyInput>(&event)) {
    // KeyDirection reads this array without a check, so the four direction keys must have the
    // lowest values of Key.
    if (size_t(key->key) < heldDirections_.size()) heldDirections_[size_t(key->key)] = key->down;
    if (key->down) router_.Press(key->key);
  }
}

void WidgetSystem::CancelInput() {
  heldDirections_ = {};
  router_.CancelAll();
}

Vec2 WidgetSystem::KeyDirection() const {
  const auto held = [this](Key key) { return heldDirections_[size_t(key)] ? 1.0f : 0.0f; };
  // Opposite keys cancel out, and right with up gives about (0.71, 0.71).
  return Normalized(Vec2(held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down)));
}

void WidgetSystem::Draw(DrawList& list) {
  // BeginFrame leaves the record filled when the last frame was not shown, so it is emptied here
  // too.
  drawn_.widgets.clear();
  drawn_.screenSize = ScreenSize();
  for (const auto& [widget, appearance] : LayOut()) {
    // Recorded before the test for painting, because a widget that has faded out entirely can
    // still take taps.
    if (display_.ShowsEveryFrame()) drawn_.widgets.push_back({*widget, appearance});
    if (appearance.alpha <= 0 || appearance.clip.IsEmpty()) continue;
    list.PushClip(appearance.clip);
    widget->Paint(list, appearance);
    list.PopClip();
  }
}

Widget* WidgetSystem::HitAmong(std::span<const ShownWidget> shown, Vec2 pixel) {
  for (const ShownWidget& candidate : shown | std::views::reverse) {
    Widget& widget = *candidate.widget;
    // A button that gives way must not slip from under the finger.
    const Vec2 given = candidate.appearance.size * std::max(1 / widget.pressScale_ - 1, 0.0f) / 2.0f;
    if (!candidate.appearance.takesTaps || !candidate.Contains(pixel, given + widget.tapMargin)) continue;
    // A widget that neither blocks nor handles input is passed over, and the search goes on to
    // what lies beneath.
    if (widget.blocksTaps || PointerRouter::HasPointerHandler(widget.Object())) return &widget;
  }
  return nullptr;
}

Widget* WidgetSystem::PressedAt(Vec2 pixel, bool afterClick) {
  Widget* now = HitAt(pixel);
  const SeenFrame& seen = afterClick ? beforeClick_ : seenBefore_;
  std::vector<ShownWidget> before;
  // What was seen at another size lies elsewhere now.
  if (seen.screenSize == ScreenSize()) {
    for (const auto& [widget, appearance] : seen.widgets) {
      if (widget) before.push_back({widget.Get(), appearance});
    }
  }
  Widget* saw = HitAmong(before, pixel);
  // The widget that was seen may be switched off or closed to taps by now, and then the press goes
  // to what is there.
  if (!saw || saw == now || !TakesTaps(*saw)) return now;
  // Something that has come over it since takes the press, unless the frame's click brought it.
  return now && !afterClick && &LayerOf(*now) != &LayerOf(*saw) ? now : saw;
}

void WidgetSystem::KeepShownBeforeClick() {
  beforeClick_.widgets.clear();
  beforeClick_.screenSize = ScreenSize();
  for (const auto& [widget, appearance] : LayOut()) beforeClick_.widgets.push_back({*widget, appearance});
}

bool WidgetSystem::TakesTaps(const Widget& widget) {
  return std::ranges::any_of(LayOut(), [&widget](const ShownWidget& shown) {
    return shown.widget == &widget && shown.appearance.takesTaps;
  });
}

bool WidgetSystem::MayYetBeTapped(const Widget& widget) const {
  // The next frame's presses are tested against what the display shows now.
  return std::ranges::any_of(seen_.widgets, [&widget](const SeenWidget& seen) {
    return seen.widget.Get() == &widget && seen.appearance.takesTaps && !seen.appearance.greyed;
  });
}

bool WidgetSystem::TapsAt(const Widget& pressed, Vec2 pixel) {
  const Widget* now = HitAt(pixel);
  // A finger lifted over nothing, or over another widget of the same layer, still passes.
  return TakesTaps(pressed) && (!now || &LayerOf(*now) == &LayerOf(pressed));
}

const Widget& WidgetSystem::LayerOf(const Widget& widget) {
  // Climbs to the nearest widget whose canvas sorts for itself, or else to the topmost one.
  // Callers compare the addresses.
  for (const Widget* layer = &widget;; layer = layer->ParentWidget()) {
    if (!layer->ParentWidget() || (layer->canvas_ && layer->canvas_->overrideSorting)) return *layer;
  }
}

// Each call refills shown_, which ends the span of the call before. HitAt and TakesTaps call it
// too, so neither may run while a span is being walked, as in Draw's loop around Paint.
std::span<const ShownWidget> WidgetSystem::LayOut() {
  layers_.clear();
  for (Canvas* canvas : canvases_) AddLayer(*canvas);
  std::ranges::sort(layers_, {}, [](const Layer& layer) {
    // Painted from low to high: a lower order first, then the greater distance, so 100 lies behind
    // 50. The arrival settles ties, as this sort does not keep equal entries in order.
    return std::tuple(layer.order, -layer.distance, layer.arrival);
  });

  shown_.clear();
  for (const Layer& layer : layers_) Collect(*layer.top, AppearanceOf(*layer.top));
  return shown_;
}

void WidgetSystem::AddLayer(Canvas& canvas) {
  if (canvas.Object().IsBeingDestroyed()) return;
  const Canvas* outermost = &canvas;
  for (const Widget* above = canvas.GetWidget().ParentWidget(); above; above = above->ParentWidget()) {
    if (above->canvas_) outermost = above->canvas_;
  }
  // A nested canvas without its own sorting is painted by Collect as part of the tree around it.
  // One with its own sorting becomes a layer, but at the distance of the outermost canvas.
  if (outermost != &canvas && !canvas.overrideSorting) return;
  layers_.push_back({&canvas.GetWidget(), canvas.sortingOrder, outermost->planeDistance, layers_.size()});
}

Appearance WidgetSystem::AppearanceOf(Widget& widget) const {
  // A layer starts with the whole screen as its clip, so the masks of its ancestors do not cut it,
  // while their fade, grey and tap rules still reach it below.
  Appearance above{.toScreen = widget.Settle(), .clip = {Vec2(0), ScreenSize()}};
  for (const Widget* parent = widget.ParentWidget(); parent; parent = parent->ParentWidget())
    Inherit(above, *parent);
  return Within(above, widget);
}

void WidgetSystem::Inherit(Appearance& appearance, const Widget& widget) {
  // Fades multiply: 0.5 inside 0.5 is painted at 0.25.
  appearance.alpha *= Clamp01(widget.alpha_);
  appearance.greyed |= widget.greyed_;
  appearance.takesTaps &= widget.takesTaps;
}

Appearance WidgetSystem::Within(Appearance parent, const Widget& widget) {
  Inherit(parent, widget);
  parent.toScreen = parent.toScreen * widget.ToParent();
  parent.size = widget.slot_.Size();
  return parent;
}

void WidgetSystem::Collect(Widget& widget, Appearance appearance) {
  // Listed before its own mask narrows the clip, so a mask cuts the children and not the widget
  // itself.
  shown_.push_back({&widget, appearance});
  if (widget.masks) appearance.clip = appearance.clip.Intersection(appearance.ScreenRect());
  appearance.masked |= widget.masks;
  // Must come before the loop, as Within reads the slot that this gives each child.
  Arranger(widget).ArrangeAll();
  for (SceneObject* object : widget.Object().Children()) {
    if (!object->IsActive() || object->IsBeingDestroyed()) continue;
    Widget& child = Widget::Of(*object);
    const Canvas* canvas = child.canvas_;
    // A canvas with its own sorting has a layer already and would be painted twice; a disabled one
    // hides its whole tree.
    if (canvas && (!canvas->IsEnabled() || canvas->overrideSorting)) continue;
    const Appearance shown = Within(appearance, child);
    if (widget.layout.kind != Layout::Kind::Grid || !IsFarOutsideMask(shown)) Collect(child, shown);
  }
}

}  // namespace quarnix
