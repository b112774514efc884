#pragma once

#include <optional>

#include "engine/graphics/Picture.h"
#include "engine/graphics/Renderer.h"

namespace quarnix {

/// `object.Add<SpriteRenderer>("projectiles/dagger", SpriteStyle{.pointsForward = true})`
struct SpriteStyle {
  SortingLayer layer = SortingLayer::Figures;
  /// In units. Without one the picture has its own size, at kPixelsPerUnit.
  std::optional<Vec2> size;
  Color color = kWhite;
  bool flat = false;
  bool pointsForward = false;
  bool tiled = false;
  bool additive = false;
};

/// A picture in the arena, with its pivot at the object. It follows the object's scale and roll.
class SpriteRenderer : public Renderer {
 public:
  Picture picture;
  /// In units. A sliced picture keeps its margins, a tiled one repeats, any other is stretched.
  std::optional<Vec2> size;
  /// Lies on the ground, scaled by x and z, with its top towards the object's heading. Otherwise it faces the
  /// camera and is scaled by x and y.
  bool flat = false;
  /// Turns the picture's right side towards the object's heading.
  bool pointsForward = false;
  bool tiled = false;
  bool additive = false;

  explicit SpriteRenderer(Picture shown = {}, const SpriteStyle& style = {});

 private:
  float Reach() const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  /// In pixels of the picture, from its pivot.
  Rect Area() const;
  Affine ToScreen(const WorldView& view) const;
};

}  // namespace quarnix
