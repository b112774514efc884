#pragma once

#include <string_view>

#include "engine/graphics/DrawList.h"

namespace quarnix::intro {

/// The film is laid out in the interface's pixels.
inline constexpr Vec2 kStageSize{1080, 1920};
/// How much the ground is foreshortened.
inline constexpr Vec2 kGround{1, 0.62f};

/// Where something stands, how large it is and how it leans.
struct Mark {
  Vec2 at{0};
  float scale = 1;
  float angle = 0;
  bool facesLeft = false;

  Affine ToAffine() const { return Affine::Of(at, angle, {facesLeft ? -scale : scale, scale}); }
};

/// Draws one frame of the film through a camera. It remembers nothing, so any frame can be drawn on its own.
class Stage {
 public:
  Stage(DrawList& list, const Affine& toScreen) : list_(list), toScreen_(toScreen) {}

  /// A stage whose origin is the mark, for things made of several pictures.
  Stage Within(const Mark& mark) const { return {list_, toScreen_ * mark.ToAffine()}; }
  /// The view zoomed about a point and then moved.
  Stage Camera(Vec2 focus, float zoom, Vec2 shift = Vec2(0)) const;

  void Sprite(Picture picture, const Mark& mark, const Ink& ink = {}) const;
  /// A picture that lies on the ground, seen from the side.
  void Decal(Picture picture, const Mark& mark, const Ink& ink = {}) const;
  /// A figure `seconds` into one of its clips.
  void Figure(std::string_view rig, std::string_view clip, float seconds, const Mark& mark,
              bool grounded = true) const;
  /// Covers the whole view.
  void Wash(const Ink& ink) const;
  /// One centred, outlined line.
  void Caption(std::string_view text, const Mark& mark, Color color) const;

 private:
  DrawList& list_;
  Affine toScreen_;
};

}  // namespace quarnix::intro
