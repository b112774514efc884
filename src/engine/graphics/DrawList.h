#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Ink.h"
#include "engine/graphics/Picture.h"
#include "engine/math/Affine.h"
#include "engine/ports/Display.h"

namespace quarnix {

class Font;

struct TextInk {
  float size = 32;
  Color color = kWhite;
  /// Grows every letter by this much all round. An outline is a grown text under the plain one.
  float grow = 0;
};

/// One frame's quads in painting order, batched by texture and clip. A quad may join an earlier batch of its
/// texture when it overlaps nothing drawn since, which paints the same pixels with fewer changes of texture.
/// Every shape is given in a space of the caller's own, with y down, together with the mapping from there to
/// screen pixels.
class DrawList {
 public:
  DrawList(Atlas& atlas, Font& font) : atlas_(atlas), font_(font) {}

  /// `onTime` as for the atlas.
  void Begin(Vec2 screenSize, bool onTime = false);

  /// At its own size, with its pivot at the origin.
  void Draw(Picture picture, const Affine& toScreen, const Ink& ink = {});

  /// Stretched over `rect`. `shown` keeps only a part of it, in shares of its size from the top left.
  void DrawStretched(Picture picture, const Rect& rect, const Affine& toScreen, const Ink& ink = {},
                     const Rect& shown = {{0, 0}, {1, 1}});

  /// Stretched over `rect` but for its slice, which shrinks only where `rect` is too small for it.
  void DrawSliced(Picture picture, const Rect& rect, const Affine& toScreen, const Ink& ink = {},
                  float sliceScale = 1);

  /// Repeated over `rect` from its top left corner. Tiles outside the clip cost nothing.
  void DrawTiled(Picture picture, const Rect& rect, Vec2 tileSize, const Affine& toScreen,
                 const Ink& ink = {});

  /// The sector that a clock hand sweeps from twelve in `turns` (up to 1; negative is anticlockwise).
  void DrawSector(Picture picture, const Rect& rect, float turns, const Affine& toScreen,
                  const Ink& ink = {});

  void Fill(const Rect& rect, const Affine& toScreen, const Ink& ink);

  /// One line of UTF-8 text from `pen` on its baseline. Returns where the pen ends.
  Vec2 DrawText(std::string_view text, Vec2 pen, const Affine& toScreen, const TextInk& ink);

  /// Until the matching pop, nothing is drawn outside this rectangle of screen pixels.
  void PushClip(const Rect& screenRect) { clips_.push_back(Clip().Intersection(screenRect)); }
  void PopClip() { clips_.pop_back(); }
  const Rect& Clip() const { return clips_.back(); }

  /// For shapes of the caller's own: the picture's pixels, sharp enough at `scale` times its size.
  /// An empty picture gives plain white, and one that is not ready yet no texture, which draws nothing.
  AtlasRegion RegionOf(Picture picture, float scale, Finish finish = Finish::Plain);

  /// Corners go round the quad in order. A triangle repeats one. No texture draws nothing.
  void AddQuad(TextureId texture, const std::array<Vertex, 4>& corners);
  void AddQuad(const AtlasRegion& region, const Rect& rect, const Affine& toScreen, Pixel color);

  Atlas& GetAtlas() { return atlas_; }
  /// In the order of the batches.
  std::span<const Vertex> Vertices() const;
  std::span<const DrawBatch> Batches() const;

 private:
  /// Puts the quads of batches that others joined after their start in place.
  void Gather() const;
  AtlasRegion RegionOver(Picture picture, Vec2 size, const Affine& toScreen, Finish finish);
  bool Shows(const Rect& rect, const Affine& toScreen, const Ink& ink) const;

  Atlas& atlas_;
  Font& font_;
  /// In the order in which they came, with the batch of each quad.
  std::vector<Vertex> vertices_;
  std::size_t vertexCount_ = 0;
  std::vector<std::uint32_t> batchOfQuad_;
  /// What each batch covers of the screen.
  std::vector<Rect> covered_;
  mutable std::vector<DrawBatch> batches_;
  /// The quads in the order of the batches, once a quad has joined an earlier one.
  mutable std::vector<Vertex> gathered_;
  mutable std::vector<std::uint32_t> nextOfBatch_;
  mutable bool joinedEarlier_ = false, gatheredAll_ = true;
  std::vector<Rect> clips_;
};

}  // namespace quarnix
