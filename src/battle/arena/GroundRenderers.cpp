/*
 * Draws the ground pattern and what lies upon it, limited to the part in view. Both renderers turn
 * x and z into a flat page and use the camera's transform for ground level to reach the screen.
 * Decals are not stored: their cells are drawn again each time from fixed seeds, so they stay put
 * as the camera moves.
 */
#include "battle/arena/GroundRenderers.h"

#include "engine/graphics/DrawList.h"
#include "engine/math/Random.h"

namespace quarnix {
namespace {

/// Each cell of this many units may hold one decal.
constexpr float kDecalCell = 4.5f;
constexpr float kDecalChance = 0.8f, kSmallestDecal = 0.7f, kLargestDecal = 1.1f;
/// How far a decal strays from the middle of its cell, in cells.
constexpr float kDecalStray = 0.28f;

// Everything here is drawn on the ground's page: x to the right and -z downwards, in units.

Vec2 UnitsOf(Picture picture) { return picture.Size() / kPixelsPerUnit; }
// Negating z swaps its ends: z from 2 to 5 becomes y from -5 to -2, so min and max must trade
// places to keep min the smaller.
Rect OnPage(const Rect& ground) { return {{ground.min.x, -ground.max.y}, {ground.max.x, -ground.min.y}}; }
Rect SeenOnPage(const DrawList& list, const Affine& toScreen) {
  return toScreen.Inverse().Bounds(list.Clip());
}

/// The same cell always gives the same draws.
Random RandomOf(int column, int row) {
  return Random(std::uint64_t(column) * 0x9E3779B97F4A7C15 ^ std::uint64_t(row) * 0xC2B2AE3D27D4EB4F);
}

/// Repeats a picture along one side, in step with the world.
void DrawRim(DrawList& list, const Affine& toScreen, Picture picture, Rect side, int axis) {
  const Vec2 tile = UnitsOf(picture);
  const Rect seen = SeenOnPage(list, toScreen);
  if (!side.Overlaps(seen)) return;
  // Starts on a whole multiple of the tile, so the pattern does not slide with the camera: with
  // tiles of 4 and a view from 10, it starts at 8. Cutting both ends to the view also keeps an
  // endless side from being tiled for its full length.
  side.min[axis] = std::max(side.min[axis], std::floor(seen.min[axis] / tile[axis]) * tile[axis]);
  side.max[axis] = std::min(side.max[axis], seen.max[axis]);
  list.DrawTiled(picture, side, tile, toScreen);
}

}  // namespace

// Rounding to whole tiles can push an edge outwards by up to half a tile, so the reach includes
// the picture's size.
float GroundSprite::Reach() const { return glm::length(size / 2.0f + apron + UnitsOf(picture)); }

void GroundSprite::Draw(DrawList& list, const WorldView& view) const {
  const Vec2 tile = UnitsOf(picture);
  const Rect area = OnPage(Rect::Around({Position().x, Position().z}, size + 2 * apron));
  // Both edges snap to the world's tile grid: with tiles of 3, an area from 4 to 10 is drawn from
  // 3 to 9. Pieces without an apron that share an edge round it alike, so they neither overlap nor
  // leave a gap.
  const Rect wholeTiles{glm::round(area.min / tile) * tile, glm::round(area.max / tile) * tile};
  list.DrawTiled(picture, wholeTiles, tile, view.Level(Vec3(0)), {color});
}

void GroundDressing::Draw(DrawList& list, const WorldView& view) const {
  const Affine toScreen = view.Level(Vec3(0));
  const Rect seen = SeenOnPage(list, toScreen);
  DrawDecals(list, toScreen, seen);
  DrawEdges(list, toScreen, seen);
}

void GroundDressing::DrawDecals(DrawList& list, const Affine& toScreen, const Rect& seen) const {
  // The extra cell before the first lets a decal whose cell lies just outside the view still reach
  // into it.
  const Vec2 first = glm::floor(seen.min / kDecalCell) - 1.0f, last = glm::ceil(seen.max / kDecalCell);
  for (int row = int(first.y); row <= int(last.y); ++row) {
    for (int column = int(first.x); column <= int(last.x); ++column) {
      // The draws below must keep their order, since each cell's sequence is fixed by its seed; an
      // added or moved draw changes the decals everywhere.
      Random random = RandomOf(column, row);
      if (!random.Chance(kDecalChance)) continue;
      const Picture decal = random.Pick(art.decals);
      // Column 2 has its middle at 2.5 * 4.5 = 11.25, and the decal strays at most 0.28 * 4.5 =
      // 1.26 from there.
      const Vec2 place = (Vec2(column, row) + 0.5f + random.InsideUnitCircle() * kDecalStray) * kDecalCell;
      const float scale = random.Range(kSmallestDecal, kLargestDecal) / kPixelsPerUnit;
      list.Draw(decal, toScreen * Affine::Of(place, 0, Vec2(scale)));
    }
  }
}

void GroundDressing::DrawEdges(DrawList& list, const Affine& toScreen, const Rect& seen) const {
  const auto [min, max] = OnPage(field);
  // Two strips span the whole view, and the other two fill only the height between them.
  // Overlapping corners would be shaded twice and look darker with a translucent shade.
  const Rect beyond[] = {{seen.min, {seen.max.x, min.y}},
                         {{seen.min.x, max.y}, seen.max},
                         {{seen.min.x, min.y}, {min.x, max.y}},
                         {{max.x, min.y}, {seen.max.x, max.y}}};
  for (const Rect& side : beyond) {
    if (side.Overlaps(seen)) list.Fill(side.Intersection(seen), toScreen, {shade});
  }

  const float width = UnitsOf(art.verticalRim).x, depth = UnitsOf(art.horizontalRim).y;
  for (const float x : {min.x - width, max.x}) {
    DrawRim(list, toScreen, art.verticalRim, {{x, min.y}, {x + width, max.y}}, 1);
  }
  for (const float y : {min.y - depth, max.y}) {
    // Widened by the vertical rim on both sides, so that the corners are filled.
    DrawRim(list, toScreen, art.horizontalRim, {{min.x - width, y}, {max.x + width, y + depth}}, 0);
  }
}

}  // namespace quarnix
