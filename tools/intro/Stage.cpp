/*
 * Places pictures, figures and text by multiplying the stage's transform with that of a mark, then
 * adds them to the shared draw list. Nested stages only extend the transform on its right, so a
 * camera made first moves everything drawn through it.
 */
#include "intro/Stage.h"

#include "engine/animation/RigPlayer.h"
#include "engine/graphics/Font.h"

namespace quarnix::intro {

// The focus stays put under the zoom: with focus 540 and zoom 2 the origin lands at -540, and 540
// maps to -540 + 2 * 540 = 540.
Stage Stage::Camera(Vec2 focus, float zoom, Vec2 shift) const {
  return Within({focus * (1 - zoom) + shift, zoom});
}

void Stage::Sprite(Picture picture, const Mark& mark, const Ink& ink) const {
  list_.Draw(picture, toScreen_ * mark.ToAffine(), ink);
}

void Stage::Decal(Picture picture, const Mark& mark, const Ink& ink) const {
  // The squash lies outside the picture's own turn, so a turned picture still lies flat.
  const Stage ground(list_, toScreen_ * Affine::Of(mark.at, 0, kGround));
  ground.Sprite(picture, {Vec2(0), mark.scale, mark.angle}, ink);
}

void Stage::Figure(std::string_view rig, std::string_view clip, float seconds, const Mark& mark,
                   bool grounded) const {
  RigPlayer player;
  player.SetRig(rig);
  player.Play(clip);
  player.Advance(seconds);
  player.Draw(list_, toScreen_ * mark.ToAffine(), {.castsShadow = grounded});
}

void Stage::Wash(const Ink& ink) const { list_.Fill({Vec2(0), kStageSize}, toScreen_, ink); }

void Stage::Caption(std::string_view text, const Mark& mark, Color color) const {
  constexpr float kSize = 72, kOutline = 9;
  const Color outline = Color::Hex(0x161233, color.a);
  const Affine toScreen = toScreen_ * mark.ToAffine();
  Font& font = Font::Current();
  const Vec2 pen(-font.Width(text, kSize) / 2, font.CapHeight(kSize) / 2);
  // The outline goes first, for the fill to cover its inner half.
  list_.DrawText(text, pen + Vec2(0, kOutline / 2), toScreen, {kSize, outline, kOutline});
  list_.DrawText(text, pen, toScreen, {kSize, color});
}

}  // namespace quarnix::intro
