/*
 * Draws a picture at its object, either lying on the ground or upright towards the camera.
 * ToScreen makes one transform from the picture's pixels to the screen, and Draw uses it for the
 * outline, the picture and the flash in turn. Area gives the rectangle in those pixels, for
 * drawing at a set size and for Reach.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"

namespace quarnix {

SpriteRenderer::SpriteRenderer(Picture shown, const SpriteStyle& style)
    : picture(shown),
      size(style.size),
      flat(style.flat),
      pointsForward(style.pointsForward),
      tiled(style.tiled),
      additive(style.additive) {
  layer = style.layer;
  color = style.color;
}

Rect SpriteRenderer::Area() const {
  const Rect bounds = picture.Bounds();
  // An empty picture has a size of zero, which must not become the divisor below.
  if (!size || !picture) return bounds;
  const Vec2 stretch = *size * kPixelsPerUnit / bounds.Size();
  return {bounds.min * stretch, bounds.max * stretch};
}

float SpriteRenderer::Reach() const {
  const Rect area = Area();
  // The farthest corner from the pivot: an area from (-10, -40) to (30, 20) gives (30, 40), so 50
  // pixels.
  return glm::length(glm::max(-area.min, area.max)) / kPixelsPerUnit;
}

Affine SpriteRenderer::ToScreen(const WorldView& view) const {
  const SceneObject& object = Object();
  const Vec3 scale = object.Scale() / kPixelsPerUnit;
  const Vec2 flip(flipX ? -1 : 1, 1);
  float turn = ScreenTurn();
  if (flat) {
    // Pointing forward lays the picture's width along the object's own z axis.
    turn += object.Heading() - (pointsForward ? 90 : 0);
    const Vec2 stretch = pointsForward ? Vec2(scale.z, scale.x) : Vec2(scale.x, scale.z);
    return view.Level(Position()) * Affine::Of({0, 0}, turn, stretch * flip);
  }
  if (pointsForward) {
    const Vec2 forward = view.ToScreenVector(object.Forward());
    // Upright, the heading is first projected onto the screen, and its angle there is added to the
    // roll.
    turn += Degrees(std::atan2(forward.y, forward.x));
  }
  return view.Upright(Position()) * Affine::Of({0, 0}, turn, Vec2(scale) * flip);
}

void SpriteRenderer::Draw(DrawList& list, const WorldView& view) const {
  const auto paint = [&](const Affine& toScreen, const Ink& ink) {
    if (!size) return list.Draw(picture, toScreen, ink);
    if (tiled) return list.DrawTiled(picture, Area(), picture.Size(), toScreen, ink);
    list.DrawSliced(picture, Area(), toScreen, ink);
  };
  const auto silhouette = [&](Color over) {
    // Outline and flash fade with the sprite: an alpha of 0.5 on a sprite at 0.5 gives 0.25.
    return Ink{over.WithAlpha(over.a * color.a), false, Finish::Silhouette};
  };

  const Affine toScreen = ToScreen(view);
  if (outline.a > 0) {
    // Painted first, so that the picture covers all but the rim. The offset is applied before the
    // transform, so it turns and scales with the picture.
    for (const Vec2 offset : kOutlineOffsets) paint(toScreen * Affine::Of(offset), silhouette(outline));
  }
  paint(toScreen, {color, additive});
  if (flash.a > 0) paint(toScreen, silhouette(flash));
}

}  // namespace quarnix
