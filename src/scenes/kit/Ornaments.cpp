/*
 * Builds the decorative pictures of a screen and the motions that keep them alive. The builders
 * add images under the given parent and return them for the caller to adjust; turning, pulsing,
 * bobbing and drifting come from effect components attached afterwards. Children are added from
 * back to front, so the order of calls decides what covers what.
 */
#include "scenes/kit/Ornaments.h"

#include "ui/effects/InterfaceEffects.h"

namespace quarnix::kit {
namespace {

/// The drift is in tiles a second.
void StarLayer(Parent space, Picture stars, float drift) {
  const Ref<Image> layer = Art(space, stars, kFillParent);
  layer->mode = Image::Mode::Tiled;
  const Ref<SMovingBG> motion = Attach<SMovingBG>(layer);
  motion->image = layer;
  // Both axes run negative and the vertical one at half speed, so 0.006 moves a layer by -0.006
  // and -0.003 tiles a second.
  motion->horizontalSpeed = -drift;
  motion->verticalSpeed = -drift / 2;
}

Ref<Image> Light(Parent parent, Picture picture, float size, Tone tone) {
  // Deeper than the tones of text, which turn grey when they are added to a dark ground.
  constexpr std::uint32_t kLights[] = {0xFFC230, 0x4FE05A, 0x3C9CFF, 0xB45CFF, 0xFF4A4A, 0x8FA6C4, 0x7F86FF};
  constexpr float kStrength = 0.8f;
  Ref<Image> light = Pin(Icon(parent, picture, size), Anchor::Centre);
  // The tone's number is the index, so kLights must keep the order of Tone: Neutral is 2 and gives
  // 0x3C9CFF.
  light->SetColor(Color::Hex(kLights[int(tone)], kStrength));
  light->additive = true;
  return light;
}

}  // namespace

Ref<Image> Space(Parent parent) {
  Ref<Image> space = Pin(Art(parent, "kit/space", kFillParent), Anchor::Centre);
  space->mode = Image::Mode::Stretched;
  space->blocksTaps = true;
  StarLayer(space, "kit/stars_far", 0.006f);
  // Nearly twice as fast as the far layer, which gives depth.
  StarLayer(space, "kit/stars_near", 0.011f);
  return space;
}

Ref<Image> Rays(Parent parent, float size, Tone tone) {
  Ref<Image> rays = Light(parent, "effects/light_rays", size, tone);
  const Ref<RotateEffect> turning = Attach<RotateEffect>(rays);
  turning->speed = -18;
  turning->time = TimeBase::Real;
  return rays;
}

Ref<Image> Glow(Parent parent, float size, Tone tone) { return Light(parent, "effects/glow", size, tone); }

Ref<Image> Gloom(Parent parent) {
  constexpr float kSize = 2000;
  return Pin(Icon(parent, "kit/gloom", kSize), Anchor::Centre);
}

// Rays and glow go in before the picture, so they lie behind it, and they outgrow the stage: at
// 320 they are 512 and 448 wide, and the bob reaches 8. The stage is not returned, so hiding the
// picture leaves its light on.
Ref<Image> Showcase(Parent parent, Picture picture, float size, Tone tone) {
  const Ref<Widget> stage = Group(parent, "Showcase", Square(size));
  Rays(stage, size * 1.6f, tone);
  Glow(stage, size * 1.4f, tone);
  Ref<Image> star = Icon(stage, picture, size);
  Bob(star, size / 40);
  return star;
}

Ref<Image> RedDot(Parent parent) {
  Ref<Image> dot = Named(Pin(Art(parent, "kit/dot"), Anchor::TopRight, -12), "RedDot");
  Pulse(dot, 1.15f);
  return Hidden(dot);
}

std::vector<Ref<Image>> Stars(Parent parent, int count, float size) {
  const Ref<Widget> row = Row(parent, size / 12);
  std::vector<Ref<Image>> stars;
  // A count of zero or less leaves an empty row in place and returns an empty vector.
  for (int i = 0; i < count; ++i) stars.push_back(Icon(row, "icons/star_empty", size));
  return stars;
}

void Pulse(ObjectHandle piece, float scale) {
  const Ref<SHeaving> heaving = Attach<SHeaving>(piece);
  heaving->scaleFactor = scale;
  heaving->playAnimationOnStart = true;
}

void Bob(ObjectHandle piece, float reach) {
  const Ref<FloatingEffect> floating = Attach<FloatingEffect>(piece);
  floating->floatStrength = reach;
  floating->time = TimeBase::Real;
}

}  // namespace quarnix::kit
