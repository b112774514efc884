/*
 * Creates the bare widgets that arrange the kit's pieces, and takes single pieces out of such an
 * arrangement. Groups, rows, columns and grids all come from Parent::AddChild, which decides
 * between a child and a template's root. The scroll views come from the engine and get the kit's
 * gap and padding.
 */
#include "scenes/kit/Layouts.h"

namespace quarnix::kit {
namespace {

/// Keeps the badges that stick out of a list's items inside its mask.
constexpr Insets kListPadding{kTightGap, kGap};

Ref<Widget> Arranged(Parent parent, std::string_view name, const Box& box, const Layout& layout) {
  Ref<Widget> group = Group(parent, name, box);
  group->layout = layout;
  return group;
}

}  // namespace

SceneObject& Parent::AddChild(std::string_view name) const {
  // Either constructor sets just one of the two pointers, so without an object there is a scene.
  return object_ ? object_->AddChild(std::string(name)) : scene_->Create(std::string(name));
}

Ref<Widget> Group(Parent parent, std::string_view name, const Box& box) {
  return parent.AddChild(name).Add<Widget>(box);
}

Ref<Widget> Row(Parent parent, float gap, const Box& box, Anchor align) {
  return Arranged(parent, "Row", box, Layout::Row(gap, align));
}

Ref<Widget> Column(Parent parent, float gap, const Box& box, Anchor align) {
  return Arranged(parent, "Column", box, Layout::Column(gap, align));
}

Ref<Widget> Grid(Parent parent, Vec2 cellSize, int columns, Anchor align) {
  // How many columns fit can only be worked out from a given width, so a count of 0 makes the grid
  // as wide as its parent.
  return Arranged(parent, "Grid", columns > 0 ? Box{} : kWide,
                  Layout::Grid(cellSize, Vec2(kGap), columns, align));
}

Ref<Widget> Spacer(Parent parent) { return Group(parent, "Spacer"); }

Ref<ScrollView> ScrollList(ObjectHandle parent, const Box& box, Axis axis) {
  Ref<ScrollView> list = AddScrollView(parent, axis, kGap, box);
  list->Content().layout.padding = kListPadding;
  return list;
}

Ref<ScrollView> ScrollGrid(ObjectHandle parent, Vec2 cellSize, const Box& box) {
  Ref<ScrollView> list = ScrollList(parent, box);
  // This replaces the whole layout, along with the padding that ScrollList set, so the padding is
  // passed again.
  list->Content().layout = Layout::Grid(cellSize, Vec2(kGap), 0, Anchor::TopLeft, kListPadding);
  return list;
}

void PinObject(ObjectHandle piece, Anchor anchor, Insets inset) {
  Widget& widget = Widget::Of(*piece);
  Box box = widget.GetBox();
  box.anchor = anchor;
  box.margin = inset;
  // Anchor and margin are replaced, but size and offset are kept: a tooltip's bubble that leans by
  // 170 still does so once pinned.
  box.offset = widget.Offset();
  box.floating = true;
  widget.SetBox(box);
}

}  // namespace quarnix::kit
