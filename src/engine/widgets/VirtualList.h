#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"

namespace quarnix {

/// One line of a VirtualList, on the top object of its template. It is used again for other items as the list
/// scrolls. Its widget's offset is the distance of its centre from the start of the list's content.
class ListCell : public Component {
 public:
  /// The item that it shows.
  int Index() const { return index_; }

  /// From 0 where it leaves at the start of the window to 1 where it leaves at the other end.
  virtual void UpdatePosition(float /*position*/) {}
  /// For the list's owner to call when what the item stands for has changed.
  virtual void UpdateCurrentState() {}

 private:
  friend class VirtualList;

  int index_ = -1;
};

/// A scroll view of items of one size that keeps cells only for those in sight.
class VirtualList : public ScrollView, public TapHandler {
 public:
  Template<ListCell> cellPrefab;
  /// Along the list; across it a cell keeps the size of its template.
  float cellSize = 100;
  float spacing = 0;
  /// Room before the first item and after the last.
  float paddingHead = 0, paddingTail = 0;
  /// Puts the first item at the bottom or the right.
  bool reversed = false;

  /// Before the cell is given its first item.
  Event<ListCell&> onCellCreated;
  /// A press on the list that no button on it took.
  Event<> onPointerDown;

  using ScrollView::ScrollView;

  int Count() const { return count_; }
  /// The distance of an item's centre from the start of the content, whether or not it has a cell now.
  float CentreOf(float index) const { return paddingHead + index * (cellSize + spacing) + cellSize / 2; }
  /// Brings the item as near to the middle of the window as the ends allow.
  void JumpTo(float index);
  /// Gives the cells in sight their items again.
  void Refresh();

 protected:
  void SetCount(int count);
  virtual void ShowItem(ListCell& cell, int index) = 0;

  void OnAttached() override;

 private:
  void OnAfterFrame() override { PlaceCells(); }
  void OnPointerDown(const Pointer&) override { onPointerDown(); }
  bool IsTappable() const override { return false; }

  void ScrollToItem(float index);
  void SizeContent();
  void PlaceCells();
  void PlaceCell(ListCell& cell, int index);
  ListCell& CellFor(int index);

  int count_ = 0;
  std::vector<Ref<ListCell>> cells_;
};

template <class Item>
class ItemCell : public ListCell {
 public:
  virtual void UpdateContent(const Item& item) = 0;
};

/// A virtual list that holds its items. Its cells must be ItemCells of the same type.
template <class Item>
class ItemList : public VirtualList {
 public:
  using VirtualList::VirtualList;

  const std::vector<Item>& Items() const { return items_; }
  void UpdateData(std::vector<Item> items) {
    items_ = std::move(items);
    SetCount(int(items_.size()));
  }

 private:
  void ShowItem(ListCell& cell, int index) final {
    dynamic_cast<ItemCell<Item>&>(cell).UpdateContent(items_[size_t(index)]);
  }

  std::vector<Item> items_;
};

}  // namespace quarnix
