#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/Math.h"

namespace quarnix {

/// The screen that interfaces are designed for. Sizes and offsets of widgets are in its pixels.
inline constexpr Vec2 kDesignSize{1080, 1920};

enum class Anchor : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

/// Where an anchor lies in a rectangle, in shares of its size from the top left.
inline Vec2 ShareOf(Anchor anchor) { return Vec2(int(anchor) % 3, int(anchor) / 3) / 2.0f; }

/// Room kept clear along four edges: `32`, `{sides, ends}` or `{left, top, right, bottom}`.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, top), rect.max - Vec2(right, bottom)}; }
};

/// A width or height that is just enough for the picture, the text or the children.
inline constexpr float kFit = std::numeric_limits<float>::lowest();
/// A width or height that takes the room that the parent has left.
inline constexpr float kFill = std::numeric_limits<float>::max();

/// How a widget sits in its parent: `{.anchor = Anchor::Top, .size = {kFill, 120}, .margin = 32}`.
struct Box {
  /// The side or corner of the parent that it keeps to. A row, column or grid aligns its children itself.
  Anchor anchor = Anchor::Centre;
  /// Moves it from there, with y up. This becomes the local position of its object.
  Vec2 offset{0};
  Vec2 size{kFit};
  Insets margin{};
  Vec2 minSize{0};
  /// For kFill: the part of the room that it takes, or along a row or column its weight among the others.
  Vec2 share{1};
  /// The point that it is scaled and turned about.
  Anchor pivot = Anchor::Centre;
  /// Keeps to its anchor even in a row, column or grid, adds nothing to the parent's size and may outgrow it.
  bool floating = false;
};

inline constexpr Box kFillParent{.size = Vec2(kFill)};

/// How a widget arranges its active children.
struct Layout {
  /// Free leaves each child at its own anchor.
  enum class Kind : std::uint8_t { Free, Row, Column, Grid };

  Kind kind = Kind::Free;
  Vec2 gap{0};
  Insets padding{};
  /// Where the children gather when they leave room over. A grid also aligns a short last line by it.
  Anchor align = Anchor::Centre;
  Vec2 cellSize{0};
  /// Zero gives a grid as many columns as its width holds.
  int columns = 0;
  Anchor startCorner = Anchor::TopLeft;

  static Layout Row(float gap, Anchor align = Anchor::Centre, Insets padding = {}) {
    return {Kind::Row, Vec2(gap), padding, align};
  }
  static Layout Column(float gap, Anchor align = Anchor::Centre, Insets padding = {}) {
    return {Kind::Column, Vec2(gap), padding, align};
  }
  static Layout Grid(Vec2 cellSize, Vec2 gap, int columns = 0, Anchor align = Anchor::Top,
                     Insets padding = {}) {
    return {Kind::Grid, gap, padding, align, cellSize, columns};
  }
};

}  // namespace quarnix
