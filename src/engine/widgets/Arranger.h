#pragma once

#include "engine/widgets/Widget.h"

namespace quarnix {

/// Measures and places the children of one widget by its layout. Widths are settled before heights, because
/// the height of a text depends on its width. It keeps nothing, so there is nothing to invalidate.
class Arranger {
 public:
  explicit Arranger(Widget& parent) : parent_(parent), layout_(parent.layout) {}

  /// What the children and the padding need.
  float Width() const;
  float Height(float width) const;

  /// Gives every active child its slot. The parent must have its own.
  void ArrangeAll() const;
  /// Gives this child its slot, active or not, and touches its siblings only where they matter.
  void Arrange(Widget& child) const;

  /// Puts a widget at its anchor in `room`.
  static void PlaceFreely(Widget& widget, const Rect& room);

 private:
  /// How a row shares out its width.
  struct RowShares {
    float perWeight = 0;
    float squeeze = 1;
  };

  template <class Visit>
  void ForEachInFlow(Visit visit) const;
  int CountInFlow() const;
  Rect Inner() const;

  static float NaturalWidth(Widget& widget);
  static float NaturalHeight(Widget& widget, float width);
  static float WidthIn(Widget& widget, float room);
  static float HeightIn(Widget& widget, float width, float room);

  RowShares ShareRow(float room) const;
  static float WidthInRow(Widget& child, const RowShares& shares);
  int GridColumns(float room) const;

  void ArrangeFlow() const;
  void ArrangeRow(const Rect& room) const;
  void ArrangeColumn(const Rect& room) const;
  void ArrangeGrid(const Rect& room) const;
  void PlaceAtAnchor(Widget& child) const;

  Widget& parent_;
  const Layout& layout_;
};

}  // namespace quarnix
