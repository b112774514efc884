/*
 * Works out how much room a widget's children need and writes each child's rectangle into its
 * `slot_`, relative to the parent's top left corner. `Width` and `Height` measure from the
 * children upwards, while the `Arrange...` methods place them inside a parent whose own slot is
 * already set. Both sides share the same helpers, so a parent sized to fit matches what is later
 * placed in it. Rows and columns are placed in two passes: the first stores only sizes in the
 * slots, the second moves them into position.
 */
#include "engine/widgets/Arranger.h"

namespace quarnix {
namespace {

using Kind = Layout::Kind;

/// Lets a grid that was measured to fit its cells exactly keep them all despite rounding.
constexpr float kSlack = 0.01f;

// The two markers are the extreme values of a float, so they have to be sorted out before a size
// enters any sum.
bool IsFixed(float length) { return length != kFit && length != kFill; }

/// The length of `count` things in a line.
float Span(int count, float each, float gap) { return count > 0 ? float(count) * (each + gap) - gap : 0; }

// Seven cells in threes make 3 lines, and no cells make none. `by` must be at least 1, which
// `GridColumns` ensures.
int DivideRoundingUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

// Visits, in child order, the children that a row, column or grid lines up. Counting, measuring
// and placing all go through here and so agree on who takes part.
template <class Visit>
void Arranger::ForEachInFlow(Visit visit) const {
  for (SceneObject* object : parent_.Object().Children()) {
    if (!object->IsActive() || object->IsBeingDestroyed()) continue;
    if (Widget& child = Widget::Of(*object); !child.box_.floating) visit(child);
  }
}

int Arranger::CountInFlow() const {
  int count = 0;
  ForEachInFlow([&](Widget&) { ++count; });
  return count;
}

Rect Arranger::Inner() const { return layout_.padding.Inside({Vec2(0), parent_.slot_.Size()}); }

// A filling child also counts with its content here, as there is no room to fill yet. Margins are
// left to the caller.
float Arranger::NaturalWidth(Widget& widget) {
  const Box& box = widget.box_;
  return std::max(IsFixed(box.size.x) ? box.size.x : widget.ContentWidth(), box.minSize.x);
}

float Arranger::NaturalHeight(Widget& widget, float width) {
  const Box& box = widget.box_;
  return std::max(IsFixed(box.size.y) ? box.size.y : widget.ContentHeight(width), box.minSize.y);
}

float Arranger::WidthIn(Widget& widget, float room) {
  const Box& box = widget.box_;
  room -= box.margin.Total().x;
  if (box.size.x == kFill) return std::max(room * box.share.x, box.minSize.x);
  const float natural = NaturalWidth(widget);
  // With no room at all the natural width stays, rather than collapsing to the minimum.
  const bool squeezed = box.size.x == kFit && !box.floating && room > 0 && widget.CanBeSqueezed();
  return squeezed ? std::max(std::min(natural, room), box.minSize.x) : natural;
}

// A height is never squeezed: content that is too tall keeps its natural height and sticks out.
float Arranger::HeightIn(Widget& widget, float width, float room) {
  const Box& box = widget.box_;
  if (box.size.y != kFill) return NaturalHeight(widget, width);
  return std::max((room - box.margin.Total().y) * box.share.y, box.minSize.y);
}

float Arranger::Width() const {
  float width = 0;
  if (layout_.kind == Kind::Grid) {
    // Without a set number of columns the grid asks for a single line: five cells of 100 with gaps
    // of 10 want 540.
    width = Span(layout_.columns > 0 ? layout_.columns : CountInFlow(), layout_.cellSize.x, layout_.gap.x);
  } else {
    ForEachInFlow([&](Widget& child) {
      const float outer = NaturalWidth(child) + child.box_.margin.Total().x;
      width = layout_.kind == Kind::Row ? width + outer : std::max(width, outer);
    });
    // Things of length 0 leave just the gaps between them: four children with a gap of 10 add 30.
    if (layout_.kind == Kind::Row) width += Span(CountInFlow(), 0, layout_.gap.x);
  }
  return width + layout_.padding.Total().x;
}

float Arranger::Height(float width) const {
  const float room = width - layout_.padding.Total().x;
  float height = 0;
  if (layout_.kind == Kind::Grid) {
    height = Span(DivideRoundingUp(CountInFlow(), GridColumns(room)), layout_.cellSize.y, layout_.gap.y);
  } else {
    // A row has to share out its width first, since each child's height is asked for at the width
    // it will really get.
    const RowShares shares = layout_.kind == Kind::Row ? ShareRow(room) : RowShares{};
    ForEachInFlow([&](Widget& child) {
      const float childWidth = layout_.kind == Kind::Row ? WidthInRow(child, shares) : WidthIn(child, room);
      const float outer = NaturalHeight(child, childWidth) + child.box_.margin.Total().y;
      height = layout_.kind == Kind::Column ? height + outer : std::max(height, outer);
    });
    if (layout_.kind == Kind::Column) height += Span(CountInFlow(), 0, layout_.gap.y);
  }
  return height + layout_.padding.Total().y;
}

// Filling children enter with their minimum and the others with their natural width. What is then
// left over goes to the filling ones by weight; what is lacking is taken from those that can be
// squeezed.
Arranger::RowShares Arranger::ShareRow(float room) const {
  float spare = room - Span(CountInFlow(), 0, layout_.gap.x), weights = 0, squeezable = 0;
  ForEachInFlow([&](Widget& child) {
    const Box& box = child.box_;
    const float width = box.size.x == kFill ? box.minSize.x : NaturalWidth(child);
    spare -= width + box.margin.Total().x;
    if (box.size.x == kFill) weights += box.share.x;
    if (box.size.x == kFit && child.CanBeSqueezed()) squeezable += width - box.minSize.x;
  });
  // With 300 to spare and weights of 1 and 2, a weight is worth 100, so the two get 100 and 200 on
  // top of their minimums.
  if (spare >= 0) return {.perWeight = weights > 0 ? spare / weights : 0};
  // Two texts of natural width 200 and no minimum in a room of 300 lack 100 of their 400, so each
  // keeps 0.75 of its width, or 150. At 0 all are at their minimum and the row may still overflow.
  return {.squeeze = squeezable > 0 && room > 0 ? std::max(1 + spare / squeezable, 0.0f) : 1};
}

float Arranger::WidthInRow(Widget& child, const RowShares& shares) {
  const Box& box = child.box_;
  if (box.size.x == kFill) return box.minSize.x + shares.perWeight * box.share.x;
  const float natural = NaturalWidth(child);
  // Only the part above the minimum shrinks, matching how `squeezable` was summed.
  return box.size.x == kFit && child.CanBeSqueezed() ? Lerp(box.minSize.x, natural, shares.squeeze) : natural;
}

int Arranger::GridColumns(float room) const {
  if (layout_.columns > 0) return layout_.columns;
  const float pitch = layout_.cellSize.x + layout_.gap.x;
  // The last column needs no gap after it, so one gap is added to the room: 320 holds three cells
  // of 100 with gaps of 10, as 330 / 110 is 3. A grid narrower than one cell still gets one
  // column.
  return pitch > 0 ? std::max(int((room + layout_.gap.x + kSlack) / pitch), 1) : 1;
}

void Arranger::PlaceFreely(Widget& widget, const Rect& room) {
  const float width = WidthIn(widget, room.Size().x);
  const Vec2 size(width, HeightIn(widget, width, room.Size().y));
  const Rect inside = widget.box_.margin.Inside(room);
  // A widget larger than its room gives a negative difference and sticks out according to its
  // anchor: 120 wide in 100, centred, it starts at -10.
  const Vec2 corner = inside.min + (inside.Size() - size) * ShareOf(widget.box_.anchor);
  widget.slot_ = {corner, corner + size};
}

void Arranger::PlaceAtAnchor(Widget& child) const {
  // A floating child ignores the padding and sees the whole parent.
  PlaceFreely(child, child.box_.floating ? Rect{Vec2(0), parent_.slot_.Size()} : Inner());
}

void Arranger::ArrangeAll() const {
  for (SceneObject* object : parent_.Object().Children()) {
    if (!object->IsActive()) continue;
    if (Widget& child = Widget::Of(*object); layout_.kind == Kind::Free || child.box_.floating)
      PlaceAtAnchor(child);
  }
  ArrangeFlow();
}

void Arranger::Arrange(Widget& child) const {
  // A child that is not visible may have no place in the flow, but still gets a slot from its
  // anchor. Any other change in a flow can shift the siblings, so all of them are placed again.
  if (layout_.kind == Kind::Free || child.box_.floating || !child.IsVisible()) return PlaceAtAnchor(child);
  ArrangeFlow();
}

void Arranger::ArrangeFlow() const {
  if (layout_.kind == Kind::Row) ArrangeRow(Inner());
  if (layout_.kind == Kind::Column) ArrangeColumn(Inner());
  if (layout_.kind == Kind::Grid) ArrangeGrid(Inner());
}

void Arranger::ArrangeRow(const Rect& room) const {
  const RowShares shares = ShareRow(room.Size().x);
  const Vec2 align = ShareOf(layout_.align);
  // Starts one gap short because each child adds a gap, including the last.
  float length = -layout_.gap.x;
  ForEachInFlow([&](Widget& child) {
    const float width = WidthInRow(child, shares);
    child.slot_ = {Vec2(0), {width, HeightIn(child, width, room.Size().y)}};
    length += width + child.box_.margin.Total().x + layout_.gap.x;
  });

  // If the row is longer than its room, this shifts it out to the left by the aligned share of the
  // excess.
  float x = room.min.x + (room.Size().x - length) * align.x;
  ForEachInFlow([&](Widget& child) {
    const Insets& margin = child.box_.margin;
    const Vec2 size = child.slot_.Size();
    const Vec2 corner(x + margin.left,
                      room.min.y + margin.top + (room.Size().y - margin.Total().y - size.y) * align.y);
    child.slot_ = {corner, corner + size};
    x = child.slot_.max.x + margin.right + layout_.gap.x;
  });
}

void Arranger::ArrangeColumn(const Rect& room) const {
  // The extra gap offsets the one that the last child subtracts: 1000 with a gap of 10 and
  // children of 100 and 200 leaves 690.
  float spare = room.Size().y + layout_.gap.y, weights = 0;
  ForEachInFlow([&](Widget& child) {
    const Box& box = child.box_;
    const float width = WidthIn(child, room.Size().x);
    child.slot_ = {Vec2(0), {width, box.size.y == kFill ? box.minSize.y : NaturalHeight(child, width)}};
    spare -= child.slot_.max.y + box.margin.Total().y + layout_.gap.y;
    if (box.size.y == kFill) weights += box.share.y;
  });
  // When nothing is spare, filling children stay at their minimum height.
  const float perWeight = weights > 0 && spare > 0 ? spare / weights : 0;
  const Vec2 align = ShareOf(layout_.align);

  // Once filling children have taken the spare height nothing is left to align, and the column
  // starts at the top of the room.
  float y = room.min.y + (spare - perWeight * weights) * align.y;
  ForEachInFlow([&](Widget& child) {
    const Box& box = child.box_;
    const Vec2 size = child.slot_.Size() + Vec2(0, box.size.y == kFill ? perWeight * box.share.y : 0);
    const Vec2 corner(
        room.min.x + box.margin.left + (room.Size().x - box.margin.Total().x - size.x) * align.x,
        y + box.margin.top);
    child.slot_ = {corner, corner + size};
    y = child.slot_.max.y + box.margin.bottom + layout_.gap.y;
  });
}

// Each slot is exactly one cell. The child's own size and margin play no part.
void Arranger::ArrangeGrid(const Rect& room) const {
  const int count = CountInFlow(), columns = GridColumns(room.Size().x),
            lines = DivideRoundingUp(count, columns);
  const Vec2 cell = layout_.cellSize, align = ShareOf(layout_.align), start = ShareOf(layout_.startCorner);
  int index = 0;
  ForEachInFlow([&](Widget& child) {
    // `inLine` is smaller for a short last line, which is aligned by its own length: of five cells
    // in three columns, the last line holds 2.
    const int line = index / columns, column = index % columns,
              inLine = std::min(columns, count - line * columns);
    const Vec2 block(Span(inLine, cell.x, layout_.gap.x), Span(lines, cell.y, layout_.gap.y));
    // Only a right or bottom start corner mirrors the order; a centred one counts from the left or
    // top. From the right, the first of two cells in a short line goes to step 1, next to that
    // line's own edge.
    const Vec2 steps(start.x == 1 ? inLine - 1 - column : column, start.y == 1 ? lines - 1 - line : line);
    const Vec2 corner = room.min + (room.Size() - block) * align + steps * (cell + layout_.gap);
    child.slot_ = {corner, corner + cell};
    ++index;
  });
}

}  // namespace quarnix
