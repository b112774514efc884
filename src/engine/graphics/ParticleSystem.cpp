/*
 * Ties a particle emitter to an object in the arena: enabling may start it, each frame advances it
 * from the object's place and heading, and disabling clears it.
 */
#include "engine/graphics/ParticleSystem.h"

namespace quarnix {

ParticleSystem::ParticleSystem(const ParticleStyle& style) : ParticleEmitter(style) {
  layer = style.flat ? SortingLayer::GroundMarks : SortingLayer::Effects;
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  Clear();
}

void ParticleSystem::OnAfterFrame() {
  if (IsPlaying()) Advance(DeltaTime(), Position(), Object().Heading());
}

// Particles may fly far from the object, so infinite reach keeps them from being culled by its
// position; zero fails that test and skips drawing.
float ParticleSystem::Reach() const { return IsPlaying() ? std::numeric_limits<float>::infinity() : 0; }

void ParticleSystem::Draw(DrawList& list, const WorldView& view) const {
  const Vec3 position = Position();
  const Stage stage{view.Upright(position), view.Level(position), view.heightShare, position,
                    Object().Heading(),     Object().Scale().x};
  ParticleEmitter::Draw(list, stage, color);
}

}  // namespace quarnix
