#pragma once

#include "battle/arena/ThemeController.h"
#include "engine/graphics/Renderer.h"

namespace quarnix {

/// A piece of ground around its object. The pattern is fixed to the world, so pieces of any size join without
/// a seam and can be moved without anybody noticing.
class GroundSprite : public Renderer {
 public:
  Picture picture;
  /// Along x and z.
  Vec2 size{0};
  /// How far the ground runs on beyond its size.
  float apron = 0;

  GroundSprite() { layer = SortingLayer::Ground; }

 private:
  float Reach() const override;
  void Draw(DrawList& list, const WorldView& view) const override;
};

/// What lies on the ground wherever the camera looks: scattered decals, the rim of a walled arena, and a
/// shade over the land beyond it.
class GroundDressing : public Renderer {
 public:
  static constexpr float kEndless = 1e6f;

  GroundArt art;
  /// The field within the rim, in x and z. A side without a wall is endless.
  Rect field{Vec2(-kEndless), Vec2(kEndless)};
  Color shade = kBlack.WithAlpha(0.5f);

  GroundDressing() {
    layer = SortingLayer::Ground;
    order = 1;
  }

 private:
  float Reach() const override { return kEndless; }
  void Draw(DrawList& list, const WorldView& view) const override;

  void DrawDecals(DrawList& list, const Affine& toScreen, const Rect& seen) const;
  void DrawEdges(DrawList& list, const Affine& toScreen, const Rect& seen) const;
};

}  // namespace quarnix
