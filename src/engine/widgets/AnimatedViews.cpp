/*
 * Puts rig figures and particle emitters into the widget tree. Each view advances its player or
 * emitter once per frame by its chosen clock, and `Paint` maps the content's own coordinates into
 * the widget's rectangle.
 */
#include "engine/widgets/AnimatedViews.h"

namespace quarnix {

RigView::RigView(Rig figure, std::string_view clip, const Box& box) : Widget(box) {
  rig.SetRig(figure);
  if (!clip.empty()) rig.Play(clip);
}

Vec2 RigView::FigureSize() const { return rig.GetRig() ? rig.Bounds().Size() : Vec2(1); }

float RigView::ContentWidth() { return WidthOfShape(FigureSize()); }

float RigView::ContentHeight(float width) { return FigureSize().y * width / FigureSize().x; }

void RigView::Paint(DrawList& list, const Appearance& appearance) {
  if (!rig.GetRig()) return;
  const Vec2 scales = appearance.size / FigureSize();
  // The smaller scale fits both ways: a figure of 200 by 400 in a square of 300 gets 0.75 and is
  // drawn 150 by 300.
  const float scale = std::min(scales.x, scales.y);
  // Moves the centre of the bounds, which need not be the rig's origin, to the middle of the
  // rectangle.
  const Affine fitted = Affine::Of(appearance.size / 2.0f - rig.Bounds().Centre() * scale, 0, Vec2(scale));
  rig.Draw(list, appearance.toScreen * fitted,
           {.tint = appearance.Faded(GetColor()), .grey = appearance.greyed});
}

void ParticleView::OnEnabled() {
  if (playOnEnable) emitter.Play();
}

void ParticleView::Paint(DrawList& list, const Appearance& appearance) {
  // Shifts the origin to the middle without scaling, so the widget's size does not change the size
  // of the particles.
  emitter.Draw(list, appearance.toScreen * Affine::Of(appearance.size / 2.0f), appearance.Faded(GetColor()));
}

Ref<RigView> AddRigView(ObjectHandle parent, Rig figure, std::string_view clip, const Box& box) {
  return parent->AddChild("Figure").Add<RigView>(figure, clip, box);
}

Ref<ParticleView> AddParticleView(ObjectHandle parent, const ParticleStyle& style, Vec2 offset) {
  return parent->AddChild("Particles").Add<ParticleView>(style, Box{.offset = offset, .floating = true});
}

}  // namespace quarnix
