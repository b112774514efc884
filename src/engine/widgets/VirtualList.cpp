/*
 * Shows a long list with a few cells that are handed from item to item as it scrolls. After each
 * frame PlaceCells works out which items are in sight, frees the cells of the others and gives
 * each item in sight a cell. A cell's index_ ties this together: ShowItem is called only when it
 * changes, and Refresh resets it to force that.
 */
#include "engine/widgets/VirtualList.h"

#include "engine/scene/Scene.h"

namespace quarnix {
namespace {

/// Cells kept beyond each edge of the window, for what sticks out of them.
constexpr int kSpareCells = 1;
constexpr int kNoItem = -1;

}  // namespace

void VirtualList::OnAttached() {
  ScrollView::OnAttached();
  Content().layout = {};
}

void VirtualList::SetCount(int count) {
  // Only a list that was empty goes to its start; otherwise the scroll is kept. The new count is
  // stored first because ScrollToItem sizes the content by it.
  if (std::exchange(count_, count) == 0) ScrollToItem(0);
  Refresh();
}

void VirtualList::Refresh() {
  for (const Ref<ListCell>& cell : cells_) {
    if (cell) cell->index_ = kNoItem;
  }
  PlaceCells();
}

void VirtualList::JumpTo(float index) {
  ScrollToItem(index);
  PlaceCells();
}

void VirtualList::ScrollToItem(float index) {
  SizeContent();
  // With cells of 100, spacing 10 and no padding, item 5 has its centre at 600, so a window of 400
  // scrolls to 400.
  const float fromStart = reversed ? Along(Content().Size()) - CentreOf(index) : CentreOf(index);
  SetScroll(fromStart - Along(Size()) / 2);
}

void VirtualList::SizeContent() {
  const float length = std::max(CentreOf(float(count_ - 1)) + cellSize / 2 + paddingTail, Along(Size()));
  Content().SetSize(IsVertical() ? Vec2(kFill, length) : Vec2(length, kFill));
}

void VirtualList::PlaceCells() {
  SizeContent();
  const float window = Along(Size()), pitch = std::max(cellSize + spacing, 1.0f);
  const float passed = reversed ? Along(Content().Size()) - window - Scroll() : Scroll();
  // With a pitch of 110, a window of 400 and 250 passed, floor gives items 2 to 5, and the spare
  // cells make that 1 to 6. An empty list has a last of -1, so the loop below does not run.
  const int first = std::max(int(std::floor((passed - paddingHead) / pitch)) - kSpareCells, 0);
  const int last =
      std::min(int(std::floor((passed + window - paddingHead) / pitch)) + kSpareCells, count_ - 1);

  std::erase(cells_, nullptr);
  // Cells are freed before any is handed out, so that CellFor can reuse them in this same pass.
  for (const Ref<ListCell>& cell : cells_) {
    if (cell->index_ < first || cell->index_ > last) cell->index_ = kNoItem;
  }
  for (int index = first; index <= last; ++index) {
    ListCell& cell = CellFor(index);
    PlaceCell(cell, index);
    // Half a cell before the window gives 0 and half a cell past its end gives 1.
    cell.UpdatePosition(Clamp01((CentreOf(float(index)) - passed + cellSize / 2) / (window + cellSize)));
  }
  // Switched off last, so a cell that was reused above is not turned off and on again.
  for (const Ref<ListCell>& cell : cells_) {
    if (cell->index_ == kNoItem) cell->Object().SetActive(false);
  }
}

void VirtualList::PlaceCell(ListCell& cell, int index) {
  Widget& widget = Widget::Of(cell.Object());
  Box box = widget.GetBox();
  const float centre = reversed ? -CentreOf(float(index)) : CentreOf(float(index));
  // The margin puts the cell's centre, not its edge, on the content's edge.
  if (IsVertical()) {
    box.anchor = reversed ? Anchor::Bottom : Anchor::Top;
    // Offsets have y up: a centre at 160 is -160 from the top, or +160 from the bottom when
    // reversed.
    box.offset = {0, -centre};
    box.size.y = cellSize;
    box.margin.top = box.margin.bottom = -cellSize / 2;
  } else {
    box.anchor = reversed ? Anchor::Right : Anchor::Left;
    box.offset = {centre, 0};
    box.size.x = cellSize;
    box.margin.left = box.margin.right = -cellSize / 2;
  }
  widget.SetBox(box);
  if (std::exchange(cell.index_, index) == index) return;

  // Cells are painted in the order of their items, however they were handed round.
  SceneObject& object = cell.Object();
  object.SetSiblingIndex(Content().Object().ChildCount());
  for (const Ref<ListCell>& other : cells_) {
    if (other->index_ > index)
      object.SetSiblingIndex(std::min(object.SiblingIndex(), other->Object().SiblingIndex()));
  }
  object.SetActive(true);
  ShowItem(cell, index);
}

ListCell& VirtualList::CellFor(int index) {
  // A cell that already shows the item comes first, or it would be filled again for nothing; a new
  // one is made only when none is free.
  for (const int wanted : {index, kNoItem}) {
    const auto found =
        std::ranges::find(cells_, wanted, [](const Ref<ListCell>& cell) { return cell->index_; });
    if (found != cells_.end()) return **found;
  }
  ListCell& cell = *cells_.emplace_back(GetScene().Instantiate(cellPrefab, {.parent = &Content().Object()}));
  onCellCreated(cell);
  return cell;
}

}  // namespace quarnix
