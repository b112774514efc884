#pragma once

#include <array>

#include "engine/graphics/Renderer.h"

namespace quarnix {

struct TrailStyle {
  /// How long, in game time, a piece of the ribbon stays.
  float seconds = 0.25f;
  /// In units, at the head. It tapers to nothing.
  float width = 0.3f;
  Color color = kWhite;
  bool additive = true;
};

/// A fading ribbon along the way that its object has come. It starts empty whenever it is enabled.
class TrailRenderer : public Renderer {
 public:
  explicit TrailRenderer(const TrailStyle& style = {});

  void Clear() { count_ = 0; }

 private:
  static constexpr std::size_t kMostPoints = 16;

  struct Point {
    Vec3 position;
    float age;
  };

  void OnEnabled() override;
  void OnAfterFrame() override;
  float Reach() const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  TrailStyle style_;
  /// The newest first.
  std::array<Point, kMostPoints> points_{};
  std::size_t count_ = 0;
};

}  // namespace quarnix
