#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace quarnix {

/// Finds circles on the ground by place. The cells wrap round a table sized to the number of circles, so the
/// arena needs no bounds. Visitors get indexes into the list that was built from: all that could touch, and
/// some that do not.
class Grid {
 public:
  struct Circle {
    Vec2 centre;
    float radius;
  };

  void Build(std::span<const Circle> circles);

  template <class Visit>
  void ForEachNear(const Rect& area, Visit visit) const {
    ForEachSmallNear(area, visit);
    for (const Large& large : large_) visit(large.index);
  }

  /// Each pair once.
  template <class Visit>
  void ForEachPair(Visit visit) const {
    for (int i = 0; i < int(sorted_.size()); ++i) {
      const int index = sorted_[i], cell = cellOf_[index];
      const auto withThis = [&](int other) { visit(index, other); };
      for (int j = i + 1; j < starts_[cell + 1]; ++j) withThis(sorted_[j]);
      ForEachInCells(cell + 1, 1, withThis);
      ForEachInCells(cell + rowLength_ - 1, 3, withThis);
    }
    for (size_t i = 0; i < large_.size(); ++i) {
      const auto withThis = [&](int other) { visit(large_[i].index, other); };
      ForEachSmallNear(large_[i].area, withThis);
      for (size_t j = i + 1; j < large_.size(); ++j) withThis(large_[j].index);
    }
  }

 private:
  /// A circle too big for the cells, such as a boss among aliens.
  struct Large {
    int index;
    Rect area;
  };

  int Coordinate(float position) const {
    // Shifted to be positive, since the conversion then rounds down; also a limit for what has run away.
    constexpr float kReach = 1 << 16;
    const float cells = position * cellsPerUnit_;
    return int((cells > -kReach ? std::min(cells, kReach) : -kReach) + double(kReach));
  }

  template <class Visit>
  void ForEachInCells(int first, int count, Visit& visit) const {
    first &= cellCount_ - 1;
    const int wrapped = std::max(first + count - cellCount_, 0);
    for (int i = starts_[first], end = starts_[first + count - wrapped]; i < end; ++i) visit(sorted_[i]);
    for (int i = 0, end = starts_[wrapped]; i < end; ++i) visit(sorted_[i]);
  }

  template <class Visit>
  void ForEachSmallNear(const Rect& area, Visit& visit) const {
    const int left = Coordinate(area.min.x - smallRadius_), top = Coordinate(area.min.y - smallRadius_);
    const int columns = Coordinate(area.max.x + smallRadius_) - left + 1;
    const int rows = Coordinate(area.max.y + smallRadius_) - top + 1;
    if (columns > rowLength_ || rows * rowLength_ > cellCount_) {
      for (const int index : sorted_) visit(index);
      return;
    }
    for (int row = top; row < top + rows; ++row) ForEachInCells(row * rowLength_ + left, columns, visit);
  }

  float smallRadius_ = 0, cellsPerUnit_ = 1;
  int cellCount_ = 0, rowLength_ = 0;
  /// Cell c holds sorted_[starts_[c]] up to sorted_[starts_[c + 1]].
  std::vector<int> starts_, sorted_, cellOf_;
  std::vector<Large> large_;
};

}  // namespace quarnix
