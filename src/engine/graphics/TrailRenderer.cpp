/*
 * Draws a ribbon behind a moving object that narrows and fades with age. OnAfterFrame records
 * positions, newest first, in the first count_ places of points_, and Draw joins them up from the
 * object's present position backwards.
 */
#include "engine/graphics/TrailRenderer.h"

#include <limits>
#include <optional>

#include "engine/graphics/DrawList.h"

namespace quarnix {

TrailRenderer::TrailRenderer(const TrailStyle& style) : style_(style) {
  color = style.color;
  order = -1;
}

void TrailRenderer::OnEnabled() {
  Renderer::OnEnabled();
  Clear();
}

void TrailRenderer::OnAfterFrame() {
  // The last point goes only once the one before it has expired too, since the stretch between
  // them is partly visible until then.
  for (Point& point : std::span(points_).first(count_)) point.age += DeltaTime();
  while (count_ > 1 && points_[count_ - 2].age >= style_.seconds) --count_;
  // Spaced so that the points span the whole lifetime: 11 points over 1 second would be 0.1
  // seconds apart.
  if (count_ > 0 && points_.front().age < style_.seconds / (kMostPoints - 1)) return;
  std::shift_right(points_.begin(), points_.end(), 1);
  points_.front() = {Position(), 0};
  count_ = std::min(count_ + 1, kMostPoints);
}

// Old points stay where they were however far the object moves, so no finite reach would hold.
float TrailRenderer::Reach() const { return count_ > 0 ? std::numeric_limits<float>::infinity() : 0; }

void TrailRenderer::Draw(DrawList& list, const WorldView& view) const {
  const AtlasRegion white = list.RegionOf({}, 1);
  const auto edgeAt = [&](Vec2 centre, Vec2 along, float age) {
    // Halfway through its lifetime, a point has half the width and half the alpha.
    const float life = Clamp01(1 - age / style_.seconds);
    const Vec2 side = Vec2(-along.y, along.x) * (style_.width / 2 * life * view.pixelsPerUnit);
    const Pixel pixel = Ink{color.WithAlpha(color.a * life), style_.additive}.ToPixel();
    return std::array<Vertex, 2>{
        {{centre + side, pixel, white.uv.Centre()}, {centre - side, pixel, white.uv.Centre()}}};
  };

  Vec2 from = view.ToScreen(Position());
  std::optional<std::array<Vertex, 2>> front;
  for (const Point& point : std::span(points_).first(count_)) {
    const Vec2 to = view.ToScreen(point.position);
    const Vec2 along = Normalized(to - from);
    // A point in the same place gives no direction to lay the sides across.
    if (along == Vec2(0)) continue;
    if (!front) front = edgeAt(from, along, 0);
    const auto back = edgeAt(to, along, point.age);
    list.AddQuad(white.texture, {(*front)[0], (*front)[1], back[1], back[0]});
    // The next quad starts from this very edge, so no gap opens at a bend.
    front = back;
    from = to;
  }
}

}  // namespace quarnix
