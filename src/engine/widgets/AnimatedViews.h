#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/graphics/Particles.h"
#include "engine/widgets/Widget.h"

namespace quarnix {

/// A cut-out figure on a canvas. It keeps its aspect inside its rectangle, and left to fit has its own size.
class RigView : public Widget {
 public:
  RigPlayer rig;
  TimeBase time = TimeBase::Real;

  /// Without a clip it stands in its rest pose.
  explicit RigView(Rig figure, std::string_view clip = {}, const Box& box = {});

 private:
  float ContentWidth() override;
  float ContentHeight(float width) override;
  bool CanBeSqueezed() const override { return false; }
  void OnFrame() override { rig.Advance(DeltaTime(time)); }
  void Paint(DrawList& list, const Appearance& appearance) override;

  Vec2 FigureSize() const;
};

/// Particles on a canvas, from the middle of its rectangle. Their lengths are design pixels.
class ParticleView : public Widget {
 public:
  ParticleEmitter emitter;
  TimeBase time = TimeBase::Real;
  bool playOnEnable = true;

  explicit ParticleView(const ParticleStyle& style, const Box& box = {.floating = true})
      : Widget(box), emitter(style) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override { emitter.Clear(); }
  void OnFrame() override { emitter.Advance(DeltaTime(time)); }
  void Paint(DrawList& list, const Appearance& appearance) override;
};

Ref<RigView> AddRigView(ObjectHandle parent, Rig figure, std::string_view clip = {}, const Box& box = {});
/// It takes no room in a layout.
Ref<ParticleView> AddParticleView(ObjectHandle parent, const ParticleStyle& style, Vec2 offset = Vec2(0));

}  // namespace quarnix
