#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/graphics/Renderer.h"

namespace quarnix {

/// A cut-out figure in the arena, facing the camera, with its pivot at the object.
class RigRenderer : public Renderer {
 public:
  RigPlayer rig;
  TimeBase time = TimeBase::Game;

  /// `startClip` is played anew whenever the renderer is enabled; a loop starts at a random point, so that a
  /// crowd does not march in step.
  explicit RigRenderer(Rig figure = {}, std::string startClip = {});

  /// Shows another figure, and plays the start clip if nothing else is playing.
  void SetRig(Rig figure);

 private:
  void OnEnabled() override;
  void OnAfterFrame() override { rig.Advance(DeltaTime(time)); }
  float Reach() const override;
  void Draw(DrawList& list, const WorldView& view) const override;

  void PlayStartClip();

  std::string startClip_;
};

}  // namespace quarnix
