/*
 * Turns pictures, shapes and text into textured quads and gathers them into batches by texture and
 * clip. Begin opens a frame; the drawing methods then skip what cannot be seen, get a region from
 * the atlas and end in AddQuad, which stores four vertices and notes the quad's batch. A quad may
 * join an earlier batch, so the stored vertices can be out of batch order. Vertices and Batches
 * put them in order when asked.
 */
#include "engine/graphics/DrawList.h"

#include <utility>

#include "engine/graphics/Font.h"
#include "engine/graphics/PictureData.h"

namespace quarnix {
namespace {

constexpr std::size_t kFirstVertexCapacity = 16384;
/// How many batches back a quad looks for one of its texture.
constexpr std::size_t kBatchesLookedBack = 32;
/// Around a quad, which edges that meet may share a pixel.
constexpr float kQuadMargin = 1;

/// A share that rounding has carried past the edge is brought back: one texture coordinate out of range makes
/// a display refuse its whole batch.
Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * glm::clamp(share, 0.0f, 1.0f); }
Rect PartOf(const Rect& rect, const Rect& shares) {
  return {PointIn(rect, shares.min), PointIn(rect, shares.max)};
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, bool onTime) {
  // The atlas may destroy textures here, so the last frame's batches must not be drawn any more.
  atlas_.BeginFrame(screenSize, onTime);
  vertexCount_ = 0;
  batchOfQuad_.clear();
  covered_.clear();
  batches_.clear();
  joinedEarlier_ = false;
  gatheredAll_ = true;
  clips_.assign(1, {{0, 0}, screenSize});
}

void DrawList::Draw(Picture picture, const Affine& toScreen, const Ink& ink) {
  if (!picture || !Shows(picture.Bounds(), toScreen, ink)) return;
  const Raster& raster =
      atlas_.OfPicture(*picture.Data(), atlas_.LevelFor(toScreen.LargestScale()), ink.finish);
  AddQuad(raster.region, raster.area, toScreen, ink.ToPixel());
}

void DrawList::DrawStretched(Picture picture, const Rect& rect, const Affine& toScreen, const Ink& ink,
                             const Rect& shown) {
  if (!picture || shown.IsEmpty() || !Shows(rect, toScreen, ink)) return;
  const AtlasRegion region = RegionOver(picture, rect.Size(), toScreen, ink.finish);
  // The same shares cut the rectangle and the texture, so a partly shown picture is cut off and
  // not squeezed.
  AddQuad({region.texture, PartOf(region.uv, shown)}, PartOf(rect, shown), toScreen, ink.ToPixel());
}

void DrawList::DrawSliced(Picture picture, const Rect& rect, const Affine& toScreen, const Ink& ink,
                          float sliceScale) {
  if (!picture.IsSliced()) return DrawStretched(picture, rect, toScreen, ink);
  if (!Shows(rect, toScreen, ink)) return;
  const Slice slice = picture.GetSlice();
  const Vec2 before(slice.left, slice.top), after(slice.right, slice.bottom);
  // Borders that do not fit shrink, separately on each axis: at a slice scale of 1, two of 40 in a
  // width of 60 are scaled by 0.75 to 30 each, and the middle column vanishes. The lower bound
  // avoids a division by zero.
  const Vec2 scale = glm::min(Vec2(sliceScale), rect.Size() / glm::max(before + after, Vec2(1e-3f)));
  const AtlasRegion region = RegionOf(picture, toScreen.LargestScale() * sliceScale, ink.finish);

  const std::array<Vec2, 4> lines{rect.min, rect.min + before * scale, rect.max - after * scale, rect.max};
  const std::array<Vec2, 4> uvs{region.uv.min, PointIn(region.uv, before / picture.Size()),
                                PointIn(region.uv, 1.0f - after / picture.Size()), region.uv.max};
  const auto cell = [](const std::array<Vec2, 4>& grid, std::size_t column, std::size_t row) {
    return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
  };
  const Pixel color = ink.ToPixel();
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect piece = cell(lines, column, row);
      if (!piece.IsEmpty()) AddQuad({region.texture, cell(uvs, column, row)}, piece, toScreen, color);
    }
  }
}

void DrawList::DrawTiled(Picture picture, const Rect& rect, Vec2 tileSize, const Affine& toScreen,
                         const Ink& ink) {
  if (!picture || tileSize.x <= 0 || tileSize.y <= 0 || !Shows(rect, toScreen, ink)) return;
  const AtlasRegion region = RegionOver(picture, tileSize, toScreen, ink.finish);
  // Only tiles that may be on screen are made. The inverse exists because Shows refuses a zero
  // determinant.
  const Rect seen = rect.Intersection(toScreen.Inverse().Bounds(Clip()));
  // With tiles 100 wide, a seen part from 250 to 620 gives columns 2 to 6.
  const Vec2 first = glm::floor((seen.min - rect.min) / tileSize);
  const Vec2 end = glm::ceil((seen.max - rect.min) / tileSize);
  const Pixel color = ink.ToPixel();
  for (int row = int(first.y); row < int(end.y); ++row) {
    for (int column = int(first.x); column < int(end.x); ++column) {
      // The last tile is cut at the rectangle's edge and its texture by the same share: 50 left of
      // 100 shows half the picture.
      const Rect tile{rect.min + Vec2(column, row) * tileSize,
                      glm::min(rect.min + Vec2(column + 1, row + 1) * tileSize, rect.max)};
      AddQuad({region.texture, PartOf(region.uv, {{0, 0}, tile.Size() / tileSize})}, tile, toScreen, color);
    }
  }
}

void DrawList::DrawSector(Picture picture, const Rect& rect, float turns, const Affine& toScreen,
                          const Ink& ink) {
  if (!picture || !Shows(rect, toScreen, ink)) return;
  const AtlasRegion region = RegionOver(picture, rect.Size(), toScreen, ink.finish);
  const auto vertexAt = [&, color = ink.ToPixel()](Vec2 share) {
    return Vertex{toScreen(PointIn(rect, share)), color, PointIn(region.uv, share)};
  };
  const auto rimAt = [&](float turn) {
    // Turns start at the top and run clockwise when positive, since y grows downwards.
    const Vec2 hand(std::copysign(1.0f, turns) * std::sin(2 * kPi * turn), -std::cos(2 * kPi * turn));
    // Dividing by the larger part pushes the point out to the rectangle's edge: an eighth of a
    // turn gives (1, -1), so the share (1, 0), the top right corner.
    return vertexAt(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
  };
  // An eighth of a turn never goes round a corner, so a triangle covers it.
  constexpr float kEighth = 0.125f;
  const Vertex centre = vertexAt(Vec2(0.5f));
  const float swept = Clamp01(std::abs(turns));
  for (float from = 0; from < swept; from += kEighth) {
    // The centre comes twice to make a quad of a triangle. A sweep of 0.3 takes three, ending at
    // 0.125, 0.25 and 0.3.
    AddQuad(region.texture, {centre, rimAt(from), rimAt(std::min(from + kEighth, swept)), centre});
  }
}

void DrawList::Fill(const Rect& rect, const Affine& toScreen, const Ink& ink) {
  if (Shows(rect, toScreen, ink)) AddQuad(atlas_.White(), rect, toScreen, ink.ToPixel());
}

Vec2 DrawList::DrawText(std::string_view text, Vec2 pen, const Affine& toScreen, const TextInk& ink) {
  const float scale = atlas_.ScaleOf(atlas_.LevelFor(toScreen.LargestScale()));
  const Ink plain{ink.color};
  const Pixel color = plain.ToPixel();
  // A rough box around the pen, tested before the atlas is asked, so that letters off screen are
  // not rasterised.
  const Vec2 reach(ink.size * 1.2f + ink.grow);
  while (!text.empty()) {
    const char32_t letter = TakeLetter(text);
    if (letter > U' ' && Shows({pen - reach, pen + reach}, toScreen, plain)) {
      const Raster& raster = atlas_.OfLetter(letter, ink.size * scale, ink.grow * scale);
      AddQuad(raster.region, {pen + raster.area.min * ink.size, pen + raster.area.max * ink.size}, toScreen,
              color);
    }
    // The pen also moves on for spaces, hidden letters and letters not ready yet, so the rest of
    // the text keeps its place.
    pen.x += font_.Advance(letter, ink.size);
  }
  return pen;
}

AtlasRegion DrawList::RegionOf(Picture picture, float scale, Finish finish) {
  return picture ? atlas_.OfPicture(*picture.Data(), atlas_.LevelFor(scale), finish).region : atlas_.White();
}

AtlasRegion DrawList::RegionOver(Picture picture, Vec2 size, const Affine& toScreen, Finish finish) {
  // Stretching counts towards the resolution: a picture 100 wide over 300 units, at 2 screen
  // pixels to the unit, needs 6 pixels for each of its own.
  return RegionOf(picture, (toScreen * Affine::Of({0, 0}, 0, size / picture.Size())).LargestScale(), finish);
}

void DrawList::AddQuad(TextureId texture, const std::array<Vertex, 4>& corners) {
  // What is not ready yet shows nothing.
  if (texture == TextureId::None) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  bounds = Rect{bounds.min - kQuadMargin, bounds.max + kQuadMargin}.Intersection(Clip());

  // The latest batch of this texture and clip that nothing drawn since overlaps, or else a new one.
  std::size_t batch = batches_.size();
  for (std::size_t back = 0; back < std::min(batches_.size(), kBatchesLookedBack); ++back) {
    const std::size_t earlier = batches_.size() - 1 - back;
    // The match is tested before the overlap: the quad still comes last within its own batch, so
    // it may cover what that batch holds.
    if (batches_[earlier].texture == texture && batches_[earlier].clip == Clip()) {
      batch = earlier;
      break;
    }
    if (covered_[earlier].Overlaps(bounds)) break;
  }
  if (batch == batches_.size()) {
    batches_.push_back({texture, Clip(), std::uint32_t(vertexCount_), 0});
    covered_.push_back(bounds);
  } else {
    covered_[batch] = {glm::min(covered_[batch].min, bounds.min), glm::max(covered_[batch].max, bounds.max)};
    // Joining any batch but the newest leaves its vertices scattered, so Gather has to copy them
    // together.
    joinedEarlier_ |= batch + 1 < batches_.size();
  }
  gatheredAll_ = false;
  batches_[batch].vertexCount += 4;
  batchOfQuad_.push_back(std::uint32_t(batch));

  // Equality is enough because both sides go in fours: the first capacity and its doublings are
  // multiples of four.
  if (vertexCount_ == vertices_.size()) vertices_.resize(std::max(kFirstVertexCapacity, 2 * vertexCount_));
  std::ranges::copy(corners, vertices_.begin() + std::ptrdiff_t(vertexCount_));
  vertexCount_ += 4;
}

void DrawList::AddQuad(const AtlasRegion& region, const Rect& rect, const Affine& toScreen, Pixel color) {
  // Corners are summed from shared terms, so that quads with an edge in common leave no crack.
  const Vec2 left = toScreen.origin + toScreen.xAxis * rect.min.x;
  const Vec2 right = toScreen.origin + toScreen.xAxis * rect.max.x;
  const Vec2 top = toScreen.yAxis * rect.min.y, bottom = toScreen.yAxis * rect.max.y;
  const Rect uv = region.uv;
  AddQuad(region.texture, {Vertex{left + top, color, uv.min},
                           {right + top, color, {uv.max.x, uv.min.y}},
                           {right + bottom, color, uv.max},
                           {left + bottom, color, {uv.min.x, uv.max.y}}});
}

std::span<const Vertex> DrawList::Vertices() const {
  Gather();
  return {(joinedEarlier_ ? gathered_ : vertices_).data(), vertexCount_};
}

std::span<const DrawBatch> DrawList::Batches() const {
  Gather();
  return batches_;
}

void DrawList::Gather() const {
  // Without such a join the vertices already lie in batch order, and each firstVertex holds as it
  // was set.
  if (std::exchange(gatheredAll_, true) || !joinedEarlier_) return;
  nextOfBatch_.resize(batches_.size());
  std::uint32_t first = 0;
  for (std::size_t batch = 0; batch < batches_.size(); ++batch) {
    batches_[batch].firstVertex = nextOfBatch_[batch] = first;
    first += batches_[batch].vertexCount;
  }
  gathered_.resize(vertexCount_);
  // Quads are copied in drawing order, which keeps that order within each batch. For quads of
  // batches 0, 1, 0 the batches start at vertices 0 and 8, and the third quad lands at 4.
  for (std::size_t quad = 0; quad < batchOfQuad_.size(); ++quad) {
    std::uint32_t& next = nextOfBatch_[batchOfQuad_[quad]];
    std::copy_n(vertices_.begin() + std::ptrdiff_t(4 * quad), 4, gathered_.begin() + next);
    next += 4;
  }
}

// Runs before the atlas is asked for anything, so what is transparent, empty, collapsed or outside
// the clip costs no rasterising.
bool DrawList::Shows(const Rect& rect, const Affine& toScreen, const Ink& ink) const {
  return ink.color.a > 0 && !rect.IsEmpty() && toScreen.Determinant() != 0 &&
         toScreen.Bounds(rect).Overlaps(Clip());
}

}  // namespace quarnix
