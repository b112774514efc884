/*
 * Sorts circles into wrapped cells by counting, and sets aside those too large for the cells. Cell
 * size follows the largest of the small circles, so one giant does not coarsen the grid for the
 * rest.
 */
#include "engine/physics/Grid.h"

#include <bit>
#include <numeric>

namespace quarnix {
namespace {

constexpr float kSmallestRadius = 0.1f;
/// A circle is large when its radius is more than this many times the mean.
constexpr float kLargeRatio = 1.6f;
constexpr size_t kCellsPerCircle = 2, kFewestCells = 64;
constexpr int kNoCell = -1;

float RadiusOfSmall(std::span<const Grid::Circle> circles) {
  float sum = 0;
  for (const auto& circle : circles) sum += circle.radius;
  // Radii 1, 1, 1 and 5 have a mean of 2 and a limit of 3.2, so the last is large and the small
  // radius is 1. The count is at least 1 to avoid dividing by zero.
  const float limit = kLargeRatio * sum / float(std::max<size_t>(circles.size(), 1));
  float radius = kSmallestRadius;
  for (const auto& circle : circles) {
    if (circle.radius <= limit) radius = std::max(radius, circle.radius);
  }
  return radius;
}

}  // namespace

void Grid::Build(std::span<const Circle> circles) {
  smallRadius_ = RadiusOfSmall(circles);
  // A cell is as wide as the largest small circle, so small circles that touch lie in the same or
  // adjoining cells. ForEachPair relies on this.
  cellsPerUnit_ = 0.5f / smallRadius_;
  cellCount_ = int(std::bit_ceil(std::max(circles.size() * kCellsPerCircle, kFewestCells)));
  rowLength_ = int(std::sqrt(float(cellCount_)));

  starts_.assign(size_t(cellCount_) + 1, 0);
  cellOf_.assign(circles.size(), kNoCell);
  large_.clear();
  for (int i = 0; i < int(circles.size()); ++i) {
    const auto [centre, radius] = circles[i];
    if (radius > smallRadius_) {
      large_.push_back({i, Rect::Around(centre, Vec2(2 * radius))});
    } else {
      // The mask needs a power of two as cell count. Distant places can share a cell, which only
      // adds candidates.
      cellOf_[i] = (Coordinate(centre.y) * rowLength_ + Coordinate(centre.x)) & (cellCount_ - 1);
      ++starts_[cellOf_[i]];
    }
  }

  // Counts become ends, and the backward fill turns ends into starts: counts 2, 0, 1 sum to 2, 2,
  // 3 and finish as 0, 2, 2.
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  sorted_.resize(circles.size() - large_.size());
  for (int i = int(circles.size()) - 1; i >= 0; --i) {
    if (cellOf_[i] != kNoCell) sorted_[--starts_[cellOf_[i]]] = i;
  }
}

}  // namespace quarnix
