#pragma once

#include "engine/graphics/Particles.h"
#include "engine/graphics/Renderer.h"

namespace quarnix {

/// Particles in the arena, on game time. They follow the object's place, heading and x scale, and are cleared
/// when it is hidden.
class ParticleSystem : public Renderer, public ParticleEmitter {
 public:
  bool playOnEnable = true;

  ParticleSystem() { layer = SortingLayer::Effects; }
  /// Flat particles start out in the layer of ground marks, others in that of effects.
  explicit ParticleSystem(const ParticleStyle& style);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;
  float Reach() const override;
  void Draw(DrawList& list, const WorldView& view) const override;
};

}  // namespace quarnix
